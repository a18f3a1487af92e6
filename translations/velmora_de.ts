<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Listet primitive pythagoreische Tripel seitenweise auf.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Selbst prüfen</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>Die Seite mit auszufüllenden Feldern</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>auszufüllen</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>Lösung gezeigt</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>Dieses Feld ist nicht auszufüllen.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Gib den Blattcode deines Arbeitsblatts ein und drücke Enter: Seine Felder werden hier verborgen. Gib die fehlenden Zahlen ein und drücke Enter: Jede wird sofort geprüft. Nichts wird gespeichert oder gesendet.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>Blatt&amp;code:</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Gib den Blattcode deines Arbeitsblatts ein oder drücke LOS für eine Seite zum Prüfen.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>nicht richtig: versuch es noch einmal</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>keine ganze Zahl: nur Ziffern eingeben</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>keine Zahl: Ziffern und ein Dezimalzeichen eingeben</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>auf zwei oder mehr Nachkommastellen runden</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>keine Zahl: nur Ziffern eingeben</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>Winkel = arctan(a / b) = arctan(%1 / %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius</source>
        <translation>--multiples gehört zu --side, --hypotenuse, --leg, --perimeter, --area oder --inradius</translation>
    </message>
    <message>
        <source>As --side, for a hypotenuse c = x^2 + y^2 of N.</source>
        <translation>Wie --side, für eine Hypotenuse c = x^2 + y^2 von N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Wie --side, für eine Kathete (a = x^2 - y^2 oder b = 2xy) von N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Wie --side, für einen Umfang a + b + c = 2x(x + y) von N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Wie --side, für einen Flächeninhalt ab/2 = xy(x - y)(x + y) von N, bis 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Wie --side, für einen Inkreisradius (a + b - c)/2 = y(x - y) von N: den Radius des Kreises im Dreieck.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Gibt statt Seiten jedes primitive Tripel mit x bis %1 aus, das eine Seitenlänge (a, b oder c) von N hat, bis 10^12, in der Reihenfolge der Seiten (--print kann entfallen); die Standardfehlerausgabe nennt ihre Anzahl und wie viele weitere x über %1 haben.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Listet primitive pythagoreische Tripel seitenweise auf: in einem Fenster oder mit
--print auf der Standardausgabe, ein Tripel je Zeile: x, y, a, b, c und der Winkel
gegenüber a in Grad, durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Gibt Seiten auf der Standardausgabe aus, statt das Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Beginnt die Seiten beim Paar X,Y, korrigiert, wie LOS die Felder korrigiert (Vorgabe: %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Gibt N Seiten mit je %1 Tripeln aus, wie N Klicks auf LOS, oder alle Seiten bis x = %2 (Vorgabe: 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>Mit einem Maß: auch jedes Vielfache k·(a, b, c) eines primitiven Tripels, das es hat (k·sein Maß, k²·sein Flächeninhalt); jede Zeile endet nach den Seiten des Vielfachen mit k.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>Mit --print oder einem Maß: csv schreibt die Zeilen als CSV für eine Tabellenkalkulation (eine Kopfzeile, Kommas, CR-LF-Zeilenenden); tsv, die Vorgabe, als durch Tabulatoren getrennte Zeilen.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Öffnet das Fenster mit PERCENT seiner Größe, von %1 bis %2, nur für diesen Start (Strg+Plus, Strg+Minus und Strg+0 ändern sie und merken sie sich).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Spricht CODE (de, es, fr, it, pl, pt_BR, uk oder en) im Fenster, in der Hilfe und in den Meldungen statt der Sprache des Desktops.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Optionen von Qt für das Fenster, an Qt weitergegeben: %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 nimmt einen Wert ohne Steuer- oder unsichtbare Zeichen: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages und --format gehören zu --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language nimmt einen Code wie de oder pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 ist für das Fenster, nicht für --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>%1 und %2 können nicht zugleich verlangt werden</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 listet Tripel auf, keine Seiten: es nimmt kein --from oder --pages</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>die Hilfe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>die Version kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>keine Übersetzung in &apos;%1&apos;: das Fenster spricht Englisch</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>ein Argument ist kein UTF-8-Text: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom nimmt einen Prozentwert von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (siehe %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from nimmt ein Paar X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages nimmt eine Seitenzahl ab 1 oder all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format nimmt csv oder tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>die Seiten können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>das Paar wurde korrigiert: die Seiten beginnen bei %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>eine Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>keine Übersetzung in „%1“: die Meldungen bleiben englisch</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 gehört zu --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>Mit --worksheet: diese Spalten in jeder Zeile leer lassen: x, y, a, b, c oder angle, durch Kommas getrennt, oder all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>Mit --worksheet: je Zeile ein oder zwei Felder leer lassen, zufällig aus diesen Spalten gezogen (wie bei --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>Mit --worksheet: die Zeilen mischen.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>Mit --worksheet: die ersten N Zeilen der Seite, von 1 bis %1 (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>Mit --worksheet: die Version, aus der gezogen wird, %1 bis %2 (Vorgabe: eine neue).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>Mit --worksheet: ein Klassensatz von N Blättern in einer Datei, jedes die nächste Version, von 1 bis %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>Mit --versions: jedes Blatt gefolgt von seinen Lösungen (each, Vorgabe) oder alle Blätter, dann alle Lösungen (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>Mit --worksheet: die Adresse der Webseite auf dem Server der Schule; jedes Blatt trägt dann einen QR-Code, der dort „Selbst prüfen“ öffnet.</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Schreibt ein Arbeitsblatt der Seite ab dem Paar X,Y (korrigiert wie bei --from) mit seinen Lösungen in die Datei, die --output nennt, statt das Fenster zu öffnen; die Standardausgabe erhält den Code jedes Blatts, einen je Zeile.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet braucht --output DATEI</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet braucht --blank SPALTEN oder --random SPALTEN</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site nimmt eine Webadresse, die mit https:// oder http:// beginnt</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet nimmt ein Paar X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 nimmt Spalten aus x, y, a, b, c und angle, etwa a,c, oder all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows nimmt eine Zeilenzahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version nimmt eine Version von %1 bis %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions nimmt eine Blattanzahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order nimmt each oder sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>Mit --worksheet: die Datei, ein PDF für einen Namen auf .pdf, CSV für einen auf .csv, eine Webseite für einen Bildschirmleser oder Großdruck für einen auf .html, Braille für einen auf .brf (auf Englisch, Deutsch oder Französisch).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output nimmt einen Dateinamen auf .pdf, .csv, .html oder .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>kann %1 nicht schreiben: Braille gibt es auf Englisch, Deutsch oder Französisch (--language en, de oder fr)</translation>
    </message>
</context>
<context>
    <name>Find side</name>
    <message>
        <source>Find side</source>
        <translation>Seitenlänge suchen</translation>
    </message>
    <message>
        <source>&amp;Find by:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Zahl:</translation>
    </message>
    <message>
        <source>Triples found</source>
        <translation>Gefundene Tripel</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>beliebige Seite</translation>
    </message>
    <message>
        <source>hypotenuse</source>
        <translation>Hypotenuse</translation>
    </message>
    <message>
        <source>leg</source>
        <translation>Kathete</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Flächeninhalt</translation>
    </message>
    <message>
        <source>inradius</source>
        <translation>Inkreisradius</translation>
    </message>
    <message>
        <source>why</source>
        <translation>warum</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Die ersten %1 sind aufgeführt.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>mit &amp;Vielfachen</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>Vielfaches von</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>primitiv</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Gib %1 von 1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Find by measure</source>
        <translation>Nach Maß suchen</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>Wozu jedes Fenster dient</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>LOS zeigt die nächste Seite primitiver Tripel ab dem Paar in X und Y; %1 blättert weiter, %2 zurück; neu beginnt wieder bei (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>Das Menü der Tabelle (Rechtsklick, die Menütaste oder ein auf der Tabelle gehaltener Finger) öffnet die anderen Fenster. Jedes öffnet sich auch mit seiner Taste:</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Dreieck (%1): das rechtwinklige Dreieck einer Zeile mit seinem Rechenweg, x + yi quadriert und der Einheitskreis.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Seitenlänge suchen (%1): die Tripel mit einer Seite, einem Umfang, einem Flächeninhalt oder einem Inkreisradius, den du eingibst.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Diagramm (%1): jedes Tripel als Punkt; jede Familie liegt auf einer Parabel.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Baum (%1): Jedes primitive Tripel entsteht aus (3, 4, 5) auf genau einem Weg aus Schritten A, B und C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Selbst prüfen (%1): Gib den Blattcode deines Arbeitsblatts ein und prüfe deine Antworten.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Seite speichern (%1): die Seite als Arbeitsblatt mit Lösungen oder für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>Ü&amp;ber Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Präsentation (%1) füllt den Bildschirm eines Beamers, ihre Tabellenansicht (%5) mit der Tabelle allein; %2 und %3 zoomen; %4 geht in die Tabelle und zurück; Esc schließt ein Fenster.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>eine Hypotenuse</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>eine Kathete</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>einen Umfang</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>einen Flächeninhalt</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>einen Inkreisradius</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>eine Seitenlänge</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>einer Hypotenuse</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>einer Kathete</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>einem Umfang</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>einem Flächeninhalt</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>einem Inkreisradius</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>einer Seitenlänge</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>Zum Starten LOS drücken</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y geändert.....LOS drücken</translation>
    </message>
    <message>
        <source>busy...</source>
        <translation>rechne...</translation>
    </message>
    <message>
        <source>pause....</source>
        <translation>Pause....</translation>
    </message>
    <message>
        <source>upper limit reached</source>
        <translation>obere Grenze erreicht</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>ein Umfang 2x(x + y) ist gerade</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>ein Flächeninhalt ist ein Vielfaches von 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>eine Kathete ist ungerade, x² − y², oder ein Vielfaches von 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>die kleinsten Katheten sind 3 und 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>eine Seitenlänge ist ungerade oder ein Vielfaches von 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>das kleinste Tripel ist (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>die kleinste Hypotenuse ist 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>kein Tripel hat %1 von %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>kein primitives Tripel hat %1 von %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>kein Vielfaches eines primitiven Tripels mit x bis %1 hat %2 von %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>kein primitives Tripel mit x bis %1 hat %2 von %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>das Fenster öffnet mit %1 % statt %2 %, dem größten Zoom, bei dem es in den freien Bereich des Bildschirms von %3 x %4 Pixeln passt</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>das Fenster öffnet mit %1 % statt %2 %, seinem kleinsten Zoom, und ist immer noch größer als der freie Bereich des Bildschirms von %3 x %4 Pixeln</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>dieses Programm braucht eine grafische Oberfläche, und es konnte keine X11- oder Wayland-Anzeige geöffnet werden</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>die Qt-Plattform konnte nicht gestartet werden; Qt sagt:</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n Tripel mit %1 von %2, Vielfache primitiver Tripel eingeschlossen</numerusform>
            <numerusform>%n Tripel mit %1 von %2, Vielfache primitiver Tripel eingeschlossen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n Tripel mit %1 von %2</numerusform>
            <numerusform>%n Tripel mit %1 von %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>%n weiteres Tripel mit %1 von %2 ist ein Vielfaches eines Tripels mit x über %3 und nicht aufgeführt</numerusform>
            <numerusform>%n weitere Tripel mit %1 von %2 sind Vielfache von Tripeln mit x über %3 und nicht aufgeführt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>%n weiteres Tripel mit %1 von %2 hat x über %3 und ist nicht aufgeführt</numerusform>
            <numerusform>%n weitere Tripel mit %1 von %2 haben x über %3 und sind nicht aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>eine Hypotenuse x² + y² hat nur Primfaktoren der Form 4k + 1, und %1 hat %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Velmora wird geladen...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Velmoras Programm heruntergeladen</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Velmora startet...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Velmora wird heruntergeladen: %1 von %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Velmora wird heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Velmora wird kompiliert...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Velmora wird geladen: %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>Velmora konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>Velmora wurde beendet. Lade die Seite neu, um es wieder zu starten.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>Velmora konnte nicht starten: Dieser Browser zeichnet hier nicht mit WebGL. Schalte in den Einstellungen des Browsers die Hardwarebeschleunigung ein, aktualisiere den Grafiktreiber des Computers oder öffne die Seite in einem anderen Browser.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Bild aller primitiven Tripel</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Katheten b&amp;is:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>„%1“ ist keine Grenze von 1 bis %2: Die Katheten bleiben bis %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 aus X = %4, Y = %5: Klicken oder Enter drücken zeigt seine Seite.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>Auf der Parabel %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Farbe nach:</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>mit &amp;Vielfachen</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>ab 11 wiederholt</translation>
    </message>
    <message>
        <source>&amp;five parabolas</source>
        <extracomment>Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.</extracomment>
        <translation>fünf &amp;Parabeln</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</source>
        <comment>%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</comment>
        <translation>
            <numerusform>%n Tripel mit beiden Katheten bis %1, bei (a, b) und (b, a) gezeichnet. Mausrad oder + und - zoomen, Ziehen oder Strg und die Pfeiltasten verschieben, Pos1 zeigt alles. Die Pfeiltasten gehen eine Familie entlang und zur nächsten, jeder Schritt ein Ton; Leertaste spielt die Familie, N zählt sie.</numerusform>
            <numerusform>%n Tripel mit beiden Katheten bis %1, jedes bei (a, b) und (b, a) gezeichnet. Mausrad oder + und - zoomen, Ziehen oder Strg und die Pfeiltasten verschieben, Pos1 zeigt alles. Die Pfeiltasten gehen eine Familie entlang und zur nächsten, jeder Schritt ein Ton; Leertaste spielt die Familie, N zählt sie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n Tripel der Familie %1 ist zu sehen.</numerusform>
            <numerusform>%n Tripel der Familie %1 sind zu sehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>Kein weiteres Tripel in dieser Richtung ab der Familie %1.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Leer lassen:</translation>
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
        <translation>&amp;Winkel</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>Zeilen &amp;mischen</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV für eine Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Die Seite konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Speichern a&amp;ls:</translation>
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
        <translation>Ein PDF ist ein Arbeitsblatt mit den Lösungen auf der zweiten Seite. Sein Blattcode ergibt wieder dasselbe Blatt und zeigt es in „Selbst prüfen“.</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>nur ein oder zwei davon je Zeile, &amp;zufällig</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>Zeil&amp;en:</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>&amp;Klassensatz:</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>jedes Blatt, dann seine Lösungen</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>alle Blätter, dann alle Lösungen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>„%1“ ist keine Blattanzahl von 1 bis %2: Der Klassensatz bleibt %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>Webseite für den &amp;QR-Code:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>„%1“ ist keine Webadresse: Gib die Seite der Schule als https://... ein oder lass das Feld leer für ein Blatt ohne QR-Code.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV der Lösungen für eine Tabellenkalkulation (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Webseite für einen Bildschirmleser oder Großdruck (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Webseite der Lösungen (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Braille für einen Punktschriftdrucker oder eine Braillezeile (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Braille der Lösungen (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>Großdruck-PDF, 18 Punkt (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>Großdruck-PDF der Lösungen (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>die Einstellungen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>der Text der Einstellung kann nicht unverändert gespeichert werden</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>die Einstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>die Einstellungen liegen nicht in einer gewöhnlichen Datei</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>die Einstellungsdatei ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>der Ordner der Einstellungen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2); das Fenster öffnet mit 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>der gespeicherte Zoom &apos;%1&apos; ist kein Prozentwert von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), daher wird der Zoom nicht für den nächsten Start gespeichert</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>der Zoom kann nicht in %2 für den nächsten Start gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>der Ordner, in dem gespeichert wurde, kann nicht in %2 für den nächsten Start gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Tabellenansicht</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>Zeilen %1 bis %2 von %3: Bild ab und Bild auf für die anderen, Esc zum Schließen</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Für eine Seite LOS drücken.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Baum der Tripel</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>&amp;Vorgänger</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) ist die Wurzel: Jedes primitive Tripel entsteht aus ihr auf genau einem Weg aus Schritten A, B und C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>Der Baum wird bis x = %1 gezeigt.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 liegt über %2, wo die Seiten der Tabelle enden: keine Seite zu zeigen.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Korrigiert zu (%1, %2), wie LOS korrigiert.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) ergibt kein primitives Tripel; das erste danach ist (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Gezeigt: %1, Tripel %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Vorgänger: %1, Tripel %2, durch Schritt %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Nachfolger durch %1: %2, Tripel %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Links und Rechts wählen einen Nachfolger, jetzt %1; Unten zeigt ihn, Oben den Vorgänger.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>oder &amp;Tripel:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>„%1“ ist kein primitives Tripel: Gib seine Seiten a, b, c ein, etwa 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Zeichnung des Dreiecks</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Dreieck</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>&amp;Einheitskreis</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>Das Paar und sein Quadrat in der komplexen Zahlenebene</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>Der Punkt des Tripels auf dem Einheitskreis und die Gerade zu ihm</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Rechtwinkliges Dreieck mit Katheten a = %1 und b = %2, Hypotenuse c = %3, Winkel %4 Grad gegenüber a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>Steigung %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>x + yi &amp;quadrieren</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Webseite von Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Primitive pythagoreische Tripel</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Seite kopieren</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Show triangle</source>
        <translation>Dreieck zeigen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Seitenlänge suchen...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Seite speichern...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Diagramm...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Baum...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Selbst prüfen...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Seitenlänge suchen</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Seite &amp;anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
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
        <translation>„%1“ ist keine Version von %2 bis %3: Die Version bleibt %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Seite ab %2, %3: %n Tripel</numerusform>
            <numerusform>%1 Seite ab %2, %3: %n Tripel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X ist %2, Y ist %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Zur Tabelle</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Ein Rechtsklick, die Menütaste oder ein gehaltener Finger öffnet mehr: Dreieck, Diagramm, Baum, Selbst prüfen, Seite speichern.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Tabellenansicht</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>T&amp;on</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y, aber x − y = %2 ist gerade, also sind a, b und c alle gerade: die Tabelle überspringt es</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y und x − y = %2 ist ungerade, aber ggT(%3, %4) = %5, also teilt %6 = %7 a, b und c: die Tabelle überspringt es</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1: x &gt; y, x − y = %2 ist ungerade und ggT(%3, %4) = 1, also ist das Tripel primitiv</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>Winkel = arctan(a / b) = arctan(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, das primitive Tripel %3 von %4 mit vertauschten Katheten</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, das primitive Tripel %3 von %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>also a = %1, b = %2 und c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>Quadrieren verdoppelt den Winkel von %1 und quadriert seinen Betrag √%2 zu %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>die Gerade von (−1, 0) durch ihn hat die Steigung (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>Hypotenuse x² + y² = %1: %1 = %2² + %3², also x = %2 und y = %3: %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>Kathete x² − y² = (x − y)(x + y) = %1: %2 × %3, also x = %4 und y = %5: %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>Kathete 2xy = %1: xy = %2 = %3 × %4, also x = %3 und y = %4: %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>Flächeninhalt xy(x − y)(x + y) = %1: y = %2 und x(x² − %3) = %4, also x = %5: %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>Inkreisradius y(x − y) = %1: y = %2 und x − y = %3, also x = %4: %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) liegt auf u² + v² = 1:</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>jede rationale Steigung y/x zwischen 0 und 1 ergibt einen rationalen Punkt und damit ein Tripel</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>Umfang 2x(x + y) = %1: x(x + y) = %2, wobei x ein Teiler von %2 ist und x &lt; x + y &lt; 2x, also x = %3 und y = %4: %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Primitive pythagoreische Tripel ab x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Name: ____________________   Klasse: ________   Datum: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>Das ist kein Blattcode: Gib ihn so ein, wie er auf dem Blatt steht, zum Beispiel 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Fülle jedes leere Feld aus; gib den Winkel gegenüber a in Grad an, gerundet auf zwei oder mehr Nachkommastellen.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>Blattcode %1</translation>
    </message>
</context>
</TS>
