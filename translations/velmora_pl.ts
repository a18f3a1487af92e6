<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Wypisuje pierwotne trójki pitagorejskie strona po stronie.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Wolne oprogramowanie na licencji MIT.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Sprawdź się</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>Strona z polami do wypełnienia</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>do wypełnienia</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Wiersz %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>Dobrze: %1 z %2</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Pokaż &amp;odpowiedź</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>odpowiedź pokazana</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>To pole nie jest do wypełnienia.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Wpisz kod wydrukowany na twojej karcie pracy i naciśnij Enter: jej pola zostaną tu ukryte. Wpisz brakujące liczby i naciśnij Enter: każda jest od razu sprawdzana. Nic nie jest zapisywane ani wysyłane.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>&amp;Kod karty:</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Wpisz kod wydrukowany na twojej karcie pracy albo naciśnij START, aby mieć stronę do sprawdzenia.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>niepoprawnie: spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>to nie liczba całkowita: wpisz same cyfry</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>to nie liczba: wpisz cyfry i przecinek lub kropkę</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>zaokrąglij do dwóch lub więcej miejsc po przecinku</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>to nie liczba: wpisz same cyfry</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>kąt = arctg(a / b) = arctg(%1 / %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius</source>
        <translation>--multiples idzie w parze z --side, --hypotenuse, --leg, --perimeter, --area lub --inradius</translation>
    </message>
    <message>
        <source>As --side, for a hypotenuse c = x^2 + y^2 of N.</source>
        <translation>Jak --side, dla przeciwprostokątnej c = x^2 + y^2 równej N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Jak --side, dla przyprostokątnej (a = x^2 - y^2 lub b = 2xy) równej N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Jak --side, dla obwodu a + b + c = 2x(x + y) równego N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Jak --side, dla pola ab/2 = xy(x - y)(x + y) równego N, do 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Jak --side, dla promienia okręgu wpisanego (a + b - c)/2 = y(x - y) równego N: promienia okręgu wewnątrz trójkąta.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Wypisuje zamiast stron każdą trójkę pierwotną z x do %1, która ma bok (a, b lub c) równy N, do 10^12, w kolejności stron (--print można pominąć); standardowe wyjście błędów podaje, ile ich jest i ile jeszcze ma x powyżej %1.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Wypisuje pierwotne trójki pitagorejskie strona po stronie: w oknie lub z --print
na standardowe wyjście, jedną trójkę w wierszu: x, y, a, b, c i kąt naprzeciw a
w stopniach, rozdzielone tabulatorami.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami specyficznymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc o opcjach wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla numer wersji.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Wypisuje strony na standardowe wyjście zamiast otwierać okno.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Zaczyna strony od pary X,Y, poprawionej tak, jak START poprawia pola (domyślnie: %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Wypisuje N stron po %1 trójek, jak N naciśnięć START, albo wszystkie strony do x = %2 (domyślnie: 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>Z miarą: także każda wielokrotność k·(a, b, c) trójki pierwotnej, która ją ma (k·jej miara, k²·jej pole); każdy wiersz kończy się liczbą k, po bokach wielokrotności.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>Z --print lub miarą: csv zapisuje wiersze jako CSV dla arkusza kalkulacyjnego (wiersz nagłówka, przecinki, końce wierszy CR LF); tsv, domyślnie, jako wiersze rozdzielone tabulatorami.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Otwiera okno w PERCENT jego rozmiaru, od %1 do %2, tylko przy tym uruchomieniu (Ctrl+Plus, Ctrl+Minus i Ctrl+0 zmieniają go i zapamiętują).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Okno, pomoc i komunikaty mówią w języku CODE (de, es, fr, it, pl, pt_BR, uk lub en) zamiast w języku pulpitu.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Opcje Qt dla okna, przekazywane do Qt: %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 przyjmuje wartość bez znaków sterujących i niewidocznych: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages i --format idą w parze z --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language przyjmuje kod, np. de lub pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 jest dla okna, nie dla --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>nie można naraz użyć %1 i %2</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 wypisuje trójki, nie strony: nie przyjmuje --from ani --pages</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 przyjmuje %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>nie można zapisać pomocy: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>nie można zapisać wersji: %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>brak tłumaczenia na &apos;%1&apos;: okno mówi po angielsku</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>argument nie jest tekstem UTF-8: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom przyjmuje wartość procentową od %1 do %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (zobacz %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from przyjmuje parę X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages przyjmuje liczbę stron od 1 lub all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format przyjmuje csv lub tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>nie można zapisać stron: %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>para została poprawiona: strony zaczynają się od %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>liczbę od 1 do %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>brak tłumaczenia na „%1”: komunikaty pozostają po angielsku</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 idzie w parze z --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>Z --worksheet: zostaw te kolumny puste w każdym wierszu: x, y, a, b, c lub angle rozdzielone przecinkami albo all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>Z --worksheet: zostaw puste jedno lub dwa pola w wierszu, losowane z tych kolumn (jak przy --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>Z --worksheet: wymieszaj wiersze.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>Z --worksheet: pierwsze N wierszy strony, od 1 do %1 (domyślnie: %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>Z --worksheet: wersja, z której pochodzą losowania, od %1 do %2 (domyślnie: nowa).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>Z --worksheet: zestaw N kart dla klasy w jednym pliku, każda następna wersja, od 1 do %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>Z --versions: każda karta, a po niej jej odpowiedzi (each, domyślnie), albo wszystkie karty, potem wszystkie odpowiedzi (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>Z --worksheet: adres kopii strony internetowej szkoły; każda karta ma wtedy kod QR, który otwiera tam „Sprawdź się”.</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Zapisuje kartę pracy ze strony od pary X,Y (poprawionej jak przy --from), z odpowiedziami, do pliku podanego w --output zamiast otwierać okno; na standardowe wyjście trafia kod każdej karty, po jednym w wierszu.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet wymaga --output PLIK</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet wymaga --blank KOLUMNY lub --random KOLUMNY</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site przyjmuje adres internetowy zaczynający się od https:// lub http://</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet przyjmuje parę X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 przyjmuje kolumny spośród x, y, a, b, c i angle, np. a,c, lub all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows przyjmuje liczbę wierszy od 1 do %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version przyjmuje wersję od %1 do %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions przyjmuje liczbę kart od 1 do %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order przyjmuje each lub sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>Z --worksheet: plik, PDF dla nazwy kończącej się na .pdf, CSV dla nazwy kończącej się na .csv, strona internetowa dla czytnika ekranu lub w dużym druku dla nazwy kończącej się na .html, brajl dla nazwy kończącej się na .brf (po angielsku, niemiecku lub francusku).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output przyjmuje nazwę pliku kończącą się na .pdf, .csv, .html lub .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>nie można zapisać %1: brajl jest pisany po angielsku, niemiecku lub francusku (--language en, de lub fr)</translation>
    </message>
</context>
<context>
    <name>Find side</name>
    <message>
        <source>Find side</source>
        <translation>Znajdź bok</translation>
    </message>
    <message>
        <source>&amp;Find by:</source>
        <translation>&amp;Szukaj według:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Liczba:</translation>
    </message>
    <message>
        <source>Triples found</source>
        <translation>Znalezione trójki</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>dowolny bok</translation>
    </message>
    <message>
        <source>hypotenuse</source>
        <translation>przeciwprostokątna</translation>
    </message>
    <message>
        <source>leg</source>
        <translation>przyprostokątna</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>obwód</translation>
    </message>
    <message>
        <source>area</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>inradius</source>
        <translation>promień okręgu wpisanego</translation>
    </message>
    <message>
        <source>why</source>
        <translation>dlaczego</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Wypisano pierwsze %1.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>z &amp;wielokrotnościami</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>wielokrotność</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>pierwotna</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Wpisz %1 od 1 do %2.</translation>
    </message>
    <message>
        <source>Find by measure</source>
        <translation>Znajdź według miary</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>angle</source>
        <translation>kąt</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>Do czego służy każde okno</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>START pokazuje następną stronę trójek pierwotnych od pary w X i Y; %1 przechodzi dalej, %2 wstecz; od nowa zaczyna znów od (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>Menu tabeli (prawy przycisk myszy, klawisz menu lub palec przytrzymany na tabeli) otwiera pozostałe okna. Każde otwiera się też swoim klawiszem:</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Trójkąt (%1): trójkąt prostokątny wiersza i jego obliczenia, kwadrat x + yi i okrąg jednostkowy.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Znajdź bok (%1): trójki o wpisanym boku, obwodzie, polu lub promieniu okręgu wpisanego.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Wykres (%1): każda trójka jako punkt; każda rodzina leży na paraboli.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Drzewo (%1): każda pierwotna trójka powstaje z (3, 4, 5) jedną drogą ruchów A, B i C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Sprawdź się (%1): wpisz kod swojej karty pracy i sprawdź odpowiedzi.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Zapisz stronę (%1): strona jako karta pracy z odpowiedziami albo dla arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;O programie Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Prezentacja (%1) wypełnia ekran projektora, a jej widok tabeli (%5) samą tabelą; %2 i %3 powiększają i zmniejszają; %4 przechodzi do tabeli i z powrotem; Esc zamyka okno.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>przeciwprostokątną</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>przyprostokątną</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>obwód</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>promień okręgu wpisanego</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>bok</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>przeciwprostokątnej</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>przyprostokątnej</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>obwodzie</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>polu</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>promieniu okręgu wpisanego</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>boku</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>naciśnij START   by zacząć</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y zmienione.....naciśnij START</translation>
    </message>
    <message>
        <source>busy...</source>
        <translation>liczę...</translation>
    </message>
    <message>
        <source>pause....</source>
        <translation>pauza....</translation>
    </message>
    <message>
        <source>upper limit reached</source>
        <translation>osiągnięto górną granicę</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>obwód 2x(x + y) jest parzysty</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>pole jest wielokrotnością 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>przyprostokątna jest nieparzysta, x² − y², albo jest wielokrotnością 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>najmniejsze przyprostokątne to 3 i 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>bok jest nieparzysty albo jest wielokrotnością 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>najmniejsza trójka to (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>najmniejsza przeciwprostokątna to 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>nie ma trójki mającej %1 %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>nie ma trójki pierwotnej mającej %1 %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>nie ma wielokrotności trójki pierwotnej z x do %1 mającej %2 %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>nie ma trójki pierwotnej z x do %1 mającej %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>okno otwiera się w skali %1 % zamiast %2 %, największej, w której mieści się w wolnym obszarze ekranu %3 x %4 pikseli</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>okno otwiera się w skali %1 % zamiast %2 %, najmniejszej, i nadal jest większe niż wolny obszar ekranu %3 x %4 pikseli</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>ten program wymaga graficznego pulpitu, a nie udało się otworzyć ekranu X11 ani Wayland</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>nie udało się uruchomić platformy Qt; Qt mówi:</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n trójka o %1 %2, z wielokrotnościami trójek pierwotnych</numerusform>
            <numerusform>%n trójki o %1 %2, z wielokrotnościami trójek pierwotnych</numerusform>
            <numerusform>%n trójek o %1 %2, z wielokrotnościami trójek pierwotnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n trójka o %1 %2</numerusform>
            <numerusform>%n trójki o %1 %2</numerusform>
            <numerusform>%n trójek o %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>jeszcze %n trójka o %1 %2 jest wielokrotnością trójki z x powyżej %3 i nie jest wypisana</numerusform>
            <numerusform>jeszcze %n trójki o %1 %2 są wielokrotnościami trójek z x powyżej %3 i nie są wypisane</numerusform>
            <numerusform>jeszcze %n trójek o %1 %2 jest wielokrotnościami trójek z x powyżej %3 i nie jest wypisanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>jeszcze %n trójka o %1 %2 ma x powyżej %3 i nie jest wypisana</numerusform>
            <numerusform>jeszcze %n trójki o %1 %2 mają x powyżej %3 i nie są wypisane</numerusform>
            <numerusform>jeszcze %n trójek o %1 %2 ma x powyżej %3 i nie jest wypisanych</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>przeciwprostokątna x² + y² ma tylko czynniki pierwsze postaci 4k + 1, a %1 ma czynnik %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Wczytywanie Velmory...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Pobrany program Velmory</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Uruchamianie Velmory...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Pobieranie Velmory: %1 z %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Pobieranie Velmory: %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Kompilowanie Velmory...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Wczytywanie Velmory: %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>Nie udało się uruchomić Velmory: %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>Velmora zatrzymała się. Wczytaj stronę ponownie, aby ją uruchomić.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>Nie udało się uruchomić Velmory: ta przeglądarka nie rysuje tu za pomocą WebGL. Włącz przyspieszanie sprzętowe w ustawieniach przeglądarki, zaktualizuj sterownik grafiki komputera albo otwórz stronę w innej przeglądarce.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Obraz wszystkich pierwotnych trójek</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Przyprostokątne &amp;do:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Pokaż &amp;wszystko</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>„%1” nie jest granicą od 1 do %2: przyprostokątne zostają do %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 z X = %4, Y = %5: kliknij lub naciśnij Enter, aby pokazać jej stronę.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>Na paraboli %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Kolor według:</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>z wie&amp;lokrotnościami</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>od 11: od nowa</translation>
    </message>
    <message>
        <source>&amp;five parabolas</source>
        <extracomment>Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.</extracomment>
        <translation>pięć &amp;parabol</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</source>
        <comment>%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</comment>
        <translation>
            <numerusform>%n trójka z obiema przyprostokątnymi do %1, narysowana w (a, b) i (b, a). Kółko lub + i - powiększają, przeciąganie lub Ctrl i strzałki przesuwają, Home pokazuje wszystko. Strzałki prowadzą wzdłuż rodziny i do następnej, każdy krok to dźwięk; Spacja odtwarza rodzinę, N ją liczy.</numerusform>
            <numerusform>%n trójki z obiema przyprostokątnymi do %1, każda narysowana w (a, b) i (b, a). Kółko lub + i - powiększają, przeciąganie lub Ctrl i strzałki przesuwają, Home pokazuje wszystko. Strzałki prowadzą wzdłuż rodziny i do następnej, każdy krok to dźwięk; Spacja odtwarza rodzinę, N ją liczy.</numerusform>
            <numerusform>%n trójek z obiema przyprostokątnymi do %1, każda narysowana w (a, b) i (b, a). Kółko lub + i - powiększają, przeciąganie lub Ctrl i strzałki przesuwają, Home pokazuje wszystko. Strzałki prowadzą wzdłuż rodziny i do następnej, każdy krok to dźwięk; Spacja odtwarza rodzinę, N ją liczy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n trójka z rodziny %1 w widoku.</numerusform>
            <numerusform>%n trójki z rodziny %1 w widoku.</numerusform>
            <numerusform>%n trójek z rodziny %1 w widoku.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>Brak dalszych trójek w tę stronę od rodziny %1.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Zapisz stronę</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Zostaw puste:</translation>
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
        <translation>&amp;kąt</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>wy&amp;mieszaj wiersze</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Wersja:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV dla arkusza kalkulacyjnego (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Nie udało się zapisać strony w %1.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Zapisz &amp;jako:</translation>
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
        <translation>PDF to karta pracy z odpowiedziami na drugiej stronie. Jej kod daje znów tę samą kartę i pokazuje ją w „Sprawdź się”.</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>tylko jedno albo dwa z nich w wierszu, &amp;losowo</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>Wi&amp;ersze:</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>Zestaw dla kla&amp;sy:</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>Kolej&amp;ność:</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>każda karta, potem jej odpowiedzi</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>wszystkie karty, potem wszystkie odpowiedzi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>„%1” nie jest liczbą kart od 1 do %2: zestaw pozostaje %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>Strona &amp;internetowa kodu QR:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>„%1” nie jest adresem internetowym: wpisz stronę szkoły jako https://... albo zostaw pole puste, aby karta nie miała kodu QR.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV z odpowiedziami dla arkusza kalkulacyjnego (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Strona internetowa dla czytnika ekranu lub w dużym druku (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Strona internetowa z odpowiedziami (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Brajl dla drukarki brajlowskiej lub monitora brajlowskiego (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Brajl z odpowiedziami (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>PDF w dużym druku, 18 punktów (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>PDF w dużym druku z odpowiedziami (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>nie można odczytać ustawień</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>tekstu ustawienia nie można zachować bez zmian</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>ustawienia nie są w zwykłym pliku</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>plik ustawień jest większy niż %1 KiB</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>nie można utworzyć folderu ustawień</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2); okno otwiera się w skali 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>zapisana skala &apos;%1&apos; nie jest wartością procentową od %2 do %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), więc skala nie zostanie zachowana do następnego uruchomienia</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>nie można zachować skali w %2 do następnego uruchomienia: %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>nie można zachować folderu zapisu w %2 do następnego uruchomienia: %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Widok tabeli</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>wiersze %1–%2 z %3: Page Down i Page Up dla pozostałych, Esc, aby zamknąć</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Naciśnij START, aby zobaczyć stronę.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Drzewo trójek</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>Ro&amp;dzic</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) to korzeń: każda pierwotna trójka powstaje z niego jedną drogą ruchów A, B i C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>Drzewo jest pokazane do x = %1.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 przekracza %2, gdzie kończą się strony tabeli: nie ma strony do pokazania.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Poprawiono na (%1, %2), tak jak poprawia START.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) nie daje pierwotnej trójki; pierwsza od tej pary to (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Pokazano: %1, trójka %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Rodzic: %1, trójka %2, ruchem %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Dziecko przez %1: %2, trójka %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Lewo i Prawo wybierają dziecko, teraz %1; Dół je pokazuje, Góra rodzica.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>lub &amp;trójka:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>„%1” nie jest trójką pierwotną: wpisz jej boki a, b, c, na przykład 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>wiersz %1 z %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Rysunek trójkąta</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Trójkąt</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>&amp;Okrąg jednostkowy</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>Para i jej kwadrat na płaszczyźnie zespolonej</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>Punkt trójki na okręgu jednostkowym i prosta do niego</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Trójkąt prostokątny o przyprostokątnych a = %1 i b = %2, przeciwprostokątnej c = %3, kąt %4 stopni naprzeciw a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>współczynnik kierunkowy %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rozwiązanie</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>Kw&amp;adrat x + yi</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>GO</source>
        <translation>START</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>od nowa</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Strona internetowa Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Pierwotne trójki pitagorejskie</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Kopiuj stronę</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Show triangle</source>
        <translation>Pokaż trójkąt</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Znajdź bok...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Zapisz stronę...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Wykres...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Drzewo...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Sprawdź się...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Prezentacja</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>O programie Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Znajdź bok</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Zapisz stronę</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Zakończ prezentację</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Pokaż st&amp;ronę</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>&amp;Zapisz obraz...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Nie udało się zapisać obrazu w %1.</translation>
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
        <translation>„%1” nie jest wersją od %2 do %3: wersja pozostaje %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Strona od %2, %3: %n trójka</numerusform>
            <numerusform>%1 Strona od %2, %3: %n trójki</numerusform>
            <numerusform>%1 Strona od %2, %3: %n trójek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X wynosi %2, Y wynosi %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Przejdź do tabeli</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Prawy przycisk myszy, klawisz menu albo przytrzymany palec otwiera więcej: Trójkąt, Wykres, Drzewo, Sprawdź się, Zapisz stronę.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Widok tabeli</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>dźw&amp;ięk</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y, ale x − y = %2 jest parzyste, więc a, b i c są parzyste: tabela ją pomija</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y i x − y = %2 jest nieparzyste, ale NWD(%3, %4) = %5, więc %6 = %7 dzieli a, b i c: tabela ją pomija</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1: x &gt; y, x − y = %2 jest nieparzyste i NWD(%3, %4) = 1, więc trójka jest pierwotna</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>kąt = arctg(a / b) = arctg(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, pierwotna trójka %3 pary %4 z zamienionymi przyprostokątnymi</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, pierwotna trójka %3 pary %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>więc a = %1, b = %2 i c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>podniesienie do kwadratu podwaja argument %1 i podnosi do kwadratu jego moduł √%2 do %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>prosta z (−1, 0) przez ten punkt ma współczynnik kierunkowy (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>przeciwprostokątna x² + y² = %1: %1 = %2² + %3², więc x = %2 i y = %3: %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>przyprostokątna x² − y² = (x − y)(x + y) = %1: %2 × %3, więc x = %4 i y = %5: %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>przyprostokątna 2xy = %1: xy = %2 = %3 × %4, więc x = %3 i y = %4: %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>pole xy(x − y)(x + y) = %1: y = %2 i x(x² − %3) = %4, więc x = %5: %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>promień okręgu wpisanego y(x − y) = %1: y = %2 i x − y = %3, więc x = %4: %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) leży na u² + v² = 1:</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>każdy wymierny współczynnik kierunkowy y/x między 0 a 1 daje punkt wymierny, a więc trójkę</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>obwód 2x(x + y) = %1: x(x + y) = %2, gdzie x dzieli %2 i x &lt; x + y &lt; 2x, więc x = %3 i y = %4: %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Pierwotne trójki pitagorejskie od x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Imię i nazwisko: ____________________   Klasa: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>To nie jest kod karty: wpisz go tak, jak jest wydrukowany na karcie, na przykład 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Wypełnij puste pola; kąt naprzeciw a podaj w stopniach, zaokrąglony do dwóch lub więcej miejsc po przecinku.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>kod %1</translation>
    </message>
</context>
</TS>
