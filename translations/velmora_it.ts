<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Elenca le terne pitagoriche primitive una pagina alla volta.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libero con licenza MIT.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Autoverifica</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>La pagina con le caselle da riempire</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>da riempire</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Riga %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 su %2 esatte</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Mostra &amp;risposta</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>risposta mostrata</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>Quella casella non è da riempire.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Scrivi il codice stampato sulla tua scheda e premi Invio: qui si nascondono le sue caselle. Scrivi i numeri mancanti e premi Invio: ognuno viene controllato subito. Nulla viene salvato o inviato.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>&amp;Codice della scheda:</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Scrivi il codice stampato sulla tua scheda, o premi VAI per avere una pagina da controllare.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>esatto</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>non è corretto: riprova</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>non è un numero intero: scrivi solo cifre</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>non è un numero: scrivi cifre e una virgola o un punto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>arrotonda a due decimali o più</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>non è un numero: scrivi solo cifre</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>angolo = arctan(a / b) = arctan(%1 / %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius</source>
        <translation>--multiples va con --side, --hypotenuse, --leg, --perimeter, --area o --inradius</translation>
    </message>
    <message>
        <source>As --side, for a hypotenuse c = x^2 + y^2 of N.</source>
        <translation>Come --side, per un&apos;ipotenusa c = x^2 + y^2 di N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Come --side, per un cateto (a = x^2 - y^2 o b = 2xy) di N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Come --side, per un perimetro a + b + c = 2x(x + y) di N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Come --side, per un&apos;area ab/2 = xy(x - y)(x + y) di N, fino a 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Come --side, per un raggio inscritto (a + b - c)/2 = y(x - y) di N: il raggio del cerchio inscritto nel triangolo.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Scrive, invece delle pagine, ogni terna primitiva con x fino a %1 che ha un lato (a, b o c) di N, fino a 10^12, nell&apos;ordine delle pagine (--print si può omettere); lo standard error dice quante sono e quante altre hanno x oltre %1.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Elenca le terne pitagoriche primitive una pagina alla volta: in una finestra, o con
--print sullo standard output, una terna per riga: x, y, a, b, c e l&apos;angolo opposto
ad a in gradi, separati da tabulazioni.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Scrive le pagine sullo standard output invece di aprire la finestra.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Inizia le pagine dalla coppia X,Y, corretta come VAI corregge le caselle (predefinito: %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Scrive N pagine di %1 terne, come N pressioni di VAI, o tutte le pagine fino a x = %2 (predefinito: 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>Con una misura: anche ogni multiplo k·(a, b, c) di una terna primitiva che la ha (k·la sua misura, k²·la sua area); ogni riga termina con k, dopo i lati del multiplo.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>Con --print o una misura: csv scrive le righe come CSV per un foglio di calcolo (una riga di intestazione, virgole, fine riga CR LF); tsv, il predefinito, come righe separate da tabulazioni.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Apre la finestra al PERCENT della sua dimensione, da %1 a %2, solo per questo avvio (Ctrl+Più, Ctrl+Meno e Ctrl+0 la cambiano e la ricordano).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Parla CODE (de, es, fr, it, pl, pt_BR, uk o en) nella finestra, nell&apos;aiuto e nei messaggi invece della lingua del desktop.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Opzioni di Qt per la finestra, passate a Qt: %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 accetta un valore senza caratteri di controllo o invisibili: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages e --format vanno con --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language accetta un codice come de o pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 è per la finestra, non per --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>%1 e %2 non si possono chiedere insieme</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 elenca terne, non pagine: non accetta --from né --pages</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 accetta %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>impossibile scrivere la guida: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>impossibile scrivere la versione: %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>nessuna traduzione in &apos;%1&apos;: la finestra parla inglese</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>un argomento non è testo UTF-8: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom accetta una percentuale da %1 a %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (vedi %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from accetta una coppia X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages accetta un numero di pagine da 1, o all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format accetta csv o tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>impossibile scrivere le pagine: %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>la coppia è stata corretta: le pagine iniziano da %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>un numero da 1 a %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è dato più di una volta</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>nessuna traduzione in «%1»: i messaggi restano in inglese</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 va con --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>Con --worksheet: lascia vuote queste colonne in ogni riga: x, y, a, b, c o angle separate da virgole, o all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>Con --worksheet: lascia vuote una o due caselle per riga, estratte a caso da queste colonne (come --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>Con --worksheet: mescola le righe.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>Con --worksheet: le prime N righe della pagina, da 1 a %1 (predefinito: %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>Con --worksheet: la versione da cui vengono le estrazioni, da %1 a %2 (predefinito: una nuova).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>Con --worksheet: una serie di N schede per la classe in un file, ognuna la versione successiva, da 1 a %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>Con --versions: ogni scheda seguita dalle sue risposte (each, predefinito), o tutte le schede, poi tutte le risposte (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>Con --worksheet: l&apos;indirizzo della copia della pagina web della scuola; ogni scheda porta allora un codice QR che vi apre l&apos;Autoverifica.</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Scrive una scheda della pagina dalla coppia X,Y (corretta come per --from), con le sue risposte, nel file indicato da --output, invece di aprire la finestra; l&apos;output standard riceve il codice di ogni scheda, uno per riga.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet richiede --output FILE</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet richiede --blank COLONNE o --random COLONNE</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site accetta un indirizzo web che inizia con https:// o http://</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet accetta una coppia X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 accetta colonne tra x, y, a, b, c e angle, come a,c, o all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows accetta un numero di righe da 1 a %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version accetta una versione da %1 a %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions accetta un numero di schede da 1 a %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order accetta each o sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>Con --worksheet: il file, un PDF per un nome che finisce in .pdf, CSV per uno che finisce in .csv, una pagina web per un lettore di schermo o a caratteri grandi per uno che finisce in .html, braille per uno che finisce in .brf (in inglese, tedesco o francese).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output accetta un nome di file che finisce in .pdf, .csv, .html o .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>impossibile scrivere %1: il braille si scrive in inglese, tedesco o francese (--language en, de o fr)</translation>
    </message>
</context>
<context>
    <name>Find side</name>
    <message>
        <source>Find side</source>
        <translation>Trova lato</translation>
    </message>
    <message>
        <source>&amp;Find by:</source>
        <translation>&amp;Cerca per:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Numero:</translation>
    </message>
    <message>
        <source>Triples found</source>
        <translation>Terne trovate</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>un lato qualsiasi</translation>
    </message>
    <message>
        <source>hypotenuse</source>
        <translation>ipotenusa</translation>
    </message>
    <message>
        <source>leg</source>
        <translation>cateto</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetro</translation>
    </message>
    <message>
        <source>area</source>
        <translation>area</translation>
    </message>
    <message>
        <source>inradius</source>
        <translation>raggio inscritto</translation>
    </message>
    <message>
        <source>why</source>
        <translation>perché</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Sono elencate le prime %1.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>con &amp;multipli</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>multiplo di</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>primitiva</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Scrivi %1 da 1 a %2.</translation>
    </message>
    <message>
        <source>Find by measure</source>
        <translation>Trova per misura</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>angle</source>
        <translation>angolo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>A che cosa serve ogni finestra</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>VAI mostra la pagina seguente di terne primitive dalla coppia in X e Y; %1 va avanti di una pagina, %2 indietro; azzera ricomincia da (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>Il menu della tabella (clic destro, il tasto Menu o un dito tenuto sulla tabella) apre le altre finestre. Ognuna si apre anche con il suo tasto:</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Triangolo (%1): il triangolo rettangolo di una riga e il suo procedimento, x + yi al quadrato e la circonferenza unitaria.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Trova lato (%1): le terne con il lato, il perimetro, l&apos;area o il raggio della circonferenza inscritta che scrivi.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Grafico (%1): ogni terna come un punto; ogni famiglia sta su una parabola.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Albero (%1): ogni terna primitiva nasce da (3, 4, 5) per un solo percorso di trasformazioni A, B e C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Autoverifica (%1): scrivi il codice della tua scheda e controlla le tue risposte.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Salva pagina (%1): la pagina come scheda di esercizi con le soluzioni, o per un foglio di calcolo.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Informazioni su Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Presentazione (%1) riempie lo schermo di un proiettore, e la sua vista tabella (%5) con la sola tabella; %2 e %3 ingrandiscono e riducono; %4 va alla tabella e torna; Esc chiude una finestra.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>un&apos;ipotenusa</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>un cateto</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>un perimetro</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>un&apos;area</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>un raggio inscritto</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>un lato</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>un&apos;ipotenusa</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>un cateto</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>un perimetro</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>un&apos;area</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>un raggio inscritto</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>un lato</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>premi VAI   per iniziare</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y modificati.....premi VAI</translation>
    </message>
    <message>
        <source>busy...</source>
        <translation>calcolo...</translation>
    </message>
    <message>
        <source>pause....</source>
        <translation>pausa....</translation>
    </message>
    <message>
        <source>upper limit reached</source>
        <translation>limite superiore raggiunto</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>un perimetro 2x(x + y) è pari</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>un&apos;area è multipla di 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>un cateto è dispari, x² − y², o multiplo di 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>i cateti più piccoli sono 3 e 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>un lato è dispari, o multiplo di 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>la terna più piccola è (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>l&apos;ipotenusa più piccola è 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>nessuna terna ha %1 di %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>nessuna terna primitiva ha %1 di %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>nessun multiplo di una terna primitiva con x fino a %1 ha %2 di %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>nessuna terna primitiva con x fino a %1 ha %2 di %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«%1» non è un numero intero valido.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>la finestra si apre al %1 % invece del %2 %, lo zoom più grande con cui entra nell&apos;area libera dello schermo di %3 x %4 pixel</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>la finestra si apre al %1 % invece del %2 %, il suo zoom più piccolo, ed è ancora più grande dell&apos;area libera dello schermo di %3 x %4 pixel</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>questo programma richiede un desktop grafico, e non è stato possibile aprire alcun display X11 o Wayland</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>non è stato possibile avviare la piattaforma Qt; Qt dice:</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n terna con %1 di %2, multipli di terne primitive inclusi</numerusform>
            <numerusform>%n terne con %1 di %2, multipli di terne primitive inclusi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n terna con %1 di %2</numerusform>
            <numerusform>%n terne con %1 di %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>%n terna in più con %1 di %2 è multipla di una terna con x oltre %3 e non è elencata</numerusform>
            <numerusform>altre %n terne con %1 di %2 sono multiple di terne con x oltre %3 e non sono elencate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>%n terna in più con %1 di %2 ha x oltre %3 e non è elencata</numerusform>
            <numerusform>altre %n terne con %1 di %2 hanno x oltre %3 e non sono elencate</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>un&apos;ipotenusa x² + y² ha solo fattori primi della forma 4k + 1, e %1 ha %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Caricamento di Velmora...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Programma di Velmora scaricato</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Avvio di Velmora...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Download di Velmora: %1 di %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Download di Velmora: %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Compilazione di Velmora...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Caricamento di Velmora: %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>Velmora non è riuscito ad avviarsi: %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>Velmora si è fermato. Ricarica la pagina per avviarlo di nuovo.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>Velmora non è riuscito ad avviarsi: questo browser qui non disegna con WebGL. Attiva l&apos;accelerazione hardware nelle impostazioni del browser, aggiorna il driver grafico del computer o apri la pagina in un altro browser.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Immagine di tutte le terne primitive</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Cateti &amp;fino a:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Mostra &amp;tutto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>«%1» non è un limite da 1 a %2: i cateti restano fino a %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 da X = %4, Y = %5: fai clic o premi Invio per mostrarne la pagina.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>Sulla parabola %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Colore per:</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>includi &amp;multipli</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>da 11: di nuovo</translation>
    </message>
    <message>
        <source>&amp;five parabolas</source>
        <extracomment>Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.</extracomment>
        <translation>cinque &amp;parabole</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</source>
        <comment>%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</comment>
        <translation>
            <numerusform>%n terna con entrambi i cateti fino a %1, disegnata in (a, b) e (b, a). La rotella o + e - ingrandiscono, un trascinamento o Ctrl e le frecce spostano, Home mostra tutto. Le frecce percorrono una famiglia e passano alla successiva, ogni passo un suono; Spazio suona la famiglia, N la conta.</numerusform>
            <numerusform>%n terne con entrambi i cateti fino a %1, ciascuna disegnata in (a, b) e (b, a). La rotella o + e - ingrandiscono, un trascinamento o Ctrl e le frecce spostano, Home mostra tutto. Le frecce percorrono una famiglia e passano alla successiva, ogni passo un suono; Spazio suona la famiglia, N la conta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n terna della famiglia %1 in vista.</numerusform>
            <numerusform>%n terne della famiglia %1 in vista.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>Nessun&apos;altra terna in quella direzione dalla famiglia %1.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Salva pagina</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Lascia vuoto:</translation>
    </message>
    <message>
        <source>&amp;a</source>
        <translation>&amp;a</translation>
    </message>
    <message>
        <source>&amp;b</source>
        <translation>&amp;b</translation>
    </message>
    <message>
        <source>&amp;c</source>
        <translation>&amp;c</translation>
    </message>
    <message>
        <source>a&amp;ngle</source>
        <translation>a&amp;ngolo</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>me&amp;scola righe</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versione:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Sa&amp;lva...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV per un foglio di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Non è stato possibile salvare la pagina in %1.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Salva co&amp;me:</translation>
    </message>
    <message>
        <source>&amp;x</source>
        <translation>&amp;x</translation>
    </message>
    <message>
        <source>&amp;y</source>
        <translation>&amp;y</translation>
    </message>
    <message>
        <source>A PDF is a worksheet, with its answers on the second page. Its sheet code makes the same sheet again, and shows it in Check yourself.</source>
        <translation>Un PDF è una scheda di esercizi, con le risposte nella seconda pagina. Il suo codice rifà la stessa scheda e la mostra in Autoverifica.</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>solo una o due di esse per riga, a cas&amp;o</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>&amp;Righe:</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>Seri&amp;e per la classe:</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>Or&amp;dine:</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>ogni scheda, poi le sue risposte</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>tutte le schede, poi tutte le risposte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>«%1» non è un numero di schede da 1 a %2: la serie resta di %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>&amp;Pagina web per il codice QR:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>«%1» non è un indirizzo web: scrivi la pagina della scuola come https://..., o lascia vuota la casella per una scheda senza codice QR.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV delle soluzioni per un foglio di calcolo (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Pagina web per un lettore di schermo o a caratteri grandi (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Pagina web delle soluzioni (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Braille per una stampante braille o un display braille (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Braille delle soluzioni (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>PDF a caratteri grandi, 18 punti (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>PDF a caratteri grandi delle soluzioni (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>le impostazioni non si possono leggere</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>il testo dell&apos;impostazione non si può conservare così com&apos;è</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>le impostazioni non si possono scrivere</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>le impostazioni non sono in un file normale</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>il file delle impostazioni supera %1 KiB</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>la cartella delle impostazioni non si può creare</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2); la finestra si apre al 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>lo zoom salvato &apos;%1&apos; non è una percentuale da %2 a %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), quindi lo zoom non viene conservato per il prossimo avvio</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>lo zoom non si può conservare in %2 per il prossimo avvio: %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>la cartella in cui si è salvato non si può conservare in %2 per il prossimo avvio: %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Vista tabella</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>righe da %1 a %2 di %3: Pag giù e Pag su per le altre, Esc per chiudere</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Premi VAI per una pagina.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Albero delle terne</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>&amp;Genitore</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) è la radice: ogni terna primitiva nasce da essa per un solo percorso di trasformazioni A, B e C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>L&apos;albero è mostrato fino a x = %1.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 supera %2, dove finiscono le pagine della tabella: nessuna pagina da mostrare.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Corretto in (%1, %2), come corregge VAI.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) non dà alcuna terna primitiva; la prima a partire da essa è (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Mostrata: %1, terna %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Genitore: %1, terna %2, con la trasformazione %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Figlio con %1: %2, terna %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Sinistra e Destra scelgono un figlio, ora %1; Giù lo mostra, Su il genitore.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>o una &amp;terna:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>«%1» non è una terna primitiva: scrivi i suoi lati a, b, c, per esempio 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>riga %1 di %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Disegno del triangolo</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Triangolo</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>Circonferenza &amp;unitaria</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>La coppia e il suo quadrato nel piano complesso</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>Il punto della terna sulla circonferenza unitaria e la retta fino a esso</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Triangolo rettangolo con cateti a = %1 e b = %2, ipotenusa c = %3, angolo di %4 gradi opposto ad a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>coefficiente angolare %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Svolgimento</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>&amp;Quadrato di x + yi</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>GO</source>
        <translation>VAI</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>azzera</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Pagina web di Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Terne pitagoriche primitive</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Copia pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Show triangle</source>
        <translation>Mostra triangolo</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Trova lato...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Salva pagina...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Grafico...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Albero...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Autoverifica...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia collegamento</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Trova lato</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Salva pagina</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Esci dalla presentazione</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Mostra &amp;pagina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>Salva &amp;immagine...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Non è stato possibile salvare l&apos;immagine in %1.</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a version from %2 to %3: the version stays %4.</source>
        <translation>«%1» non è una versione da %2 a %3: la versione resta %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Pagina da %2, %3: %n terna</numerusform>
            <numerusform>%1 Pagina da %2, %3: %n terne</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X è %2, Y è %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Vai alla tabella</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Un clic destro, il tasto Menu o un dito tenuto premuto apre altro: Triangolo, Grafico, Albero, Autoverifica, Salva pagina.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Vista tabella</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>s&amp;uono</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y, ma x − y = %2 è pari, quindi a, b e c sono tutti pari: la esclude</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y e x − y = %2 è dispari, ma MCD(%3, %4) = %5, quindi %6 = %7 divide a, b e c: la esclude</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1: x &gt; y, x − y = %2 è dispari e MCD(%3, %4) = 1, quindi la terna è primitiva</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>angolo = arctan(a / b) = arctan(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, la terna primitiva %3 di %4 con i cateti scambiati</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, la terna primitiva %3 di %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>quindi a = %1, b = %2 e c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>elevare al quadrato raddoppia l&apos;argomento di %1 ed eleva al quadrato il suo modulo √%2 a %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>la retta da (−1, 0) per quel punto ha coefficiente angolare (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>ipotenusa x² + y² = %1: %1 = %2² + %3², quindi x = %2 e y = %3: %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>cateto x² − y² = (x − y)(x + y) = %1: %2 × %3, quindi x = %4 e y = %5: %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>cateto 2xy = %1: xy = %2 = %3 × %4, quindi x = %3 e y = %4: %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>area xy(x − y)(x + y) = %1: y = %2 e x(x² − %3) = %4, quindi x = %5: %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>raggio inscritto y(x − y) = %1: y = %2 e x − y = %3, quindi x = %4: %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) sta su u² + v² = 1:</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>ogni coefficiente angolare razionale y/x tra 0 e 1 dà un punto razionale, e quindi una terna</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>perimetro 2x(x + y) = %1: x(x + y) = %2, dove x divide %2 e x &lt; x + y &lt; 2x, quindi x = %3 e y = %4: %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Terne pitagoriche primitive da x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Nome: ____________________   Classe: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>Questo non è un codice di scheda: scrivilo come è stampato sulla scheda, per esempio 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Riempi ogni casella vuota; scrivi l&apos;angolo, opposto al cateto a, in gradi arrotondato a due decimali o più.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>codice %1</translation>
    </message>
</context>
</TS>
