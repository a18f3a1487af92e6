<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Enumera las ternas pitagóricas primitivas página a página.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>La página con casillas para rellenar</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>por rellenar</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Fila %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Mostrar &amp;respuesta</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>respuesta mostrada</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>Esa casilla no es para rellenar.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Escribe el código de tu hoja de ejercicios y pulsa Intro: aquí se ocultan sus casillas. Escribe los números que faltan y pulsa Intro: cada uno se comprueba al momento. No se guarda ni se envía nada.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>&amp;Código de la hoja:</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Escribe el código de tu hoja de ejercicios, o pulsa IR para tener una página que comprobar.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>no es correcto: inténtalo de nuevo</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>no es un número entero: escribe solo cifras</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>no es un número: escribe cifras y una coma o un punto decimal</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>redondéalo a dos decimales o más</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>no es un número: escribe solo cifras</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>ángulo = arctan(a / b) = arctan(%1 / %2)</translation>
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
        <translation>Como --side, para una hipotenusa c = x^2 + y^2 de N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Como --side, para un cateto (a = x^2 - y^2 o b = 2xy) de N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Como --side, para un perímetro a + b + c = 2x(x + y) de N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Como --side, para un área ab/2 = xy(x - y)(x + y) de N, hasta 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Como --side, para un radio de la circunferencia inscrita (a + b - c)/2 = y(x - y) de N: el radio de la circunferencia inscrita en el triángulo.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Escribe, en lugar de páginas, cada terna primitiva con x hasta %1 que tenga un lado (a, b o c) de N, hasta 10^12, en el orden de las páginas (--print puede omitirse); la salida de errores dice cuántas hay y cuántas más tienen x mayor que %1.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Lista ternas pitagóricas primitivas página a página: en una ventana, o con --print
en la salida estándar, una terna por línea: x, y, a, b, c y el ángulo opuesto al cateto a
en grados, separados por tabuladores.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Escribe páginas en la salida estándar en lugar de abrir la ventana.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Empieza las páginas en el par X,Y, corregido como IR corrige las casillas (por defecto: %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Escribe N páginas de %1 ternas, como N pulsaciones de IR, o todas las páginas hasta x = %2 (por defecto: 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>Con una medida: también cada múltiplo k·(a, b, c) de una terna primitiva que la tenga (k·su medida, k²·su área); cada línea termina con k, tras los lados del múltiplo.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>Con --print o una medida: csv escribe las líneas como CSV para una hoja de cálculo (una línea de encabezado, comas, finales de línea CR LF); tsv, el predeterminado, como líneas separadas por tabuladores.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Abre la ventana al PERCENT de su tamaño, de %1 a %2, solo para este inicio (Ctrl+Más, Ctrl+Menos y Ctrl+0 lo cambian y lo recuerdan).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Habla CODE (de, es, fr, it, pl, pt_BR, uk o en) en la ventana, la ayuda y los mensajes en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Opciones de Qt para la ventana, que se pasan a Qt: %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 admite un valor sin caracteres de control ni invisibles: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages y --format van con --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language admite un código como de o pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 es para la ventana, no para --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>%1 y %2 no pueden pedirse a la vez</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 lista ternas, no páginas: no admite --from ni --pages</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 admite %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>no se puede escribir la ayuda: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>no se puede escribir la versión: %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>no hay traducción a &apos;%1&apos;: la ventana habla inglés</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>un argumento no es texto UTF-8: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom admite un porcentaje de %1 a %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (véase %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from admite un par X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages admite un número de páginas desde 1, o all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format admite csv o tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>no se pueden escribir las páginas: %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>el par se corrigió: las páginas empiezan en %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>un número de 1 a %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se ha dado más de una vez</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>no hay traducción a «%1»: los mensajes siguen en inglés</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 va con --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>Con --worksheet: deja en blanco estas columnas en cada fila: x, y, a, b, c o angle separadas por comas, o all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>Con --worksheet: deja en blanco una o dos casillas por fila, elegidas al azar entre estas columnas (como --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>Con --worksheet: mezcla las filas.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>Con --worksheet: las primeras N filas de la página, de 1 a %1 (por defecto: %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>Con --worksheet: la versión de la que salen los sorteos, de %1 a %2 (por defecto: una nueva).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>Con --worksheet: un juego de N hojas para la clase en un archivo, cada una la versión siguiente, de 1 a %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>Con --versions: cada hoja seguida de sus respuestas (each, por defecto), o todas las hojas y luego todas las respuestas (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>Con --worksheet: la dirección de la copia de la página web del colegio; cada hoja lleva entonces un código QR que abre allí la Autoevaluación.</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Escribe una hoja de ejercicios de la página desde el par X,Y (corregido como en --from), con sus respuestas, en el archivo que indica --output, en lugar de abrir la ventana; la salida estándar recibe el código de cada hoja, uno por línea.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet necesita --output ARCHIVO</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet necesita --blank COLUMNAS o --random COLUMNAS</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site admite una dirección web que empiece por https:// o http://</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet admite un par X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 admite columnas entre x, y, a, b, c y angle, como a,c, o all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows admite un número de filas de 1 a %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version admite una versión de %1 a %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions admite un número de hojas de 1 a %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order admite each o sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>Con --worksheet: el archivo, un PDF si el nombre termina en .pdf, CSV si termina en .csv, una página web para un lector de pantalla o letra grande si termina en .html, braille si termina en .brf (en inglés, alemán o francés).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output admite un nombre de archivo que termine en .pdf, .csv, .html o .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>no se puede escribir %1: el braille se escribe en inglés, alemán o francés (--language en, de o fr)</translation>
    </message>
</context>
<context>
    <name>Find side</name>
    <message>
        <source>Find side</source>
        <translation>Buscar lado</translation>
    </message>
    <message>
        <source>&amp;Find by:</source>
        <translation>&amp;Buscar por:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Triples found</source>
        <translation>Ternas encontradas</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>cualquier lado</translation>
    </message>
    <message>
        <source>hypotenuse</source>
        <translation>hipotenusa</translation>
    </message>
    <message>
        <source>leg</source>
        <translation>cateto</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perímetro</translation>
    </message>
    <message>
        <source>area</source>
        <translation>área</translation>
    </message>
    <message>
        <source>inradius</source>
        <translation>radio de la circunferencia inscrita</translation>
    </message>
    <message>
        <source>why</source>
        <translation>por qué</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Se listan las %1 primeras.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>con &amp;múltiplos</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>múltiplo de</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>primitiva</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Escribe %1 de 1 a %2.</translation>
    </message>
    <message>
        <source>Find by measure</source>
        <translation>Buscar por medida</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>angle</source>
        <translation>ángulo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>Para qué sirve cada ventana</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>IR muestra la siguiente página de ternas primitivas desde el par de X e Y; %1 avanza una página, %2 retrocede; borrar empieza otra vez desde (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>El menú de la tabla (clic derecho, la tecla de menú o un dedo mantenido sobre la tabla) abre las demás ventanas. Cada una se abre también con su tecla:</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Triángulo (%1): el triángulo rectángulo de una fila y su desarrollo, x + yi al cuadrado y la circunferencia unidad.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Buscar lado (%1): las ternas con el lado, el perímetro, el área o el radio de la circunferencia inscrita que escribas.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Gráfica (%1): cada terna como un punto; cada familia está sobre una parábola.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Árbol (%1): cada terna primitiva sale de (3, 4, 5) por un único camino de transformaciones A, B y C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Autoevaluación (%1): escribe el código de tu hoja de ejercicios y comprueba tus respuestas.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Guardar página (%1): la página como hoja de ejercicios con sus soluciones, o para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Acerca de Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Presentación (%1) llena la pantalla de un proyector, y su vista de tabla (%5) con la tabla sola; %2 y %3 amplían y reducen; %4 va a la tabla y vuelve; Esc cierra una ventana.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>una hipotenusa</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>un cateto</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>un perímetro</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>un área</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>un radio de la circunferencia inscrita</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>un lado</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>una hipotenusa</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>un cateto</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>un perímetro</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>un área</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>un radio de la circunferencia inscrita</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>un lado</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>pulsa IR   para empezar</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y cambiados.....pulsa IR</translation>
    </message>
    <message>
        <source>busy...</source>
        <translation>calculando...</translation>
    </message>
    <message>
        <source>pause....</source>
        <translation>pausa....</translation>
    </message>
    <message>
        <source>upper limit reached</source>
        <translation>límite superior alcanzado</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>un perímetro 2x(x + y) es par</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>un área es múltiplo de 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>un cateto es impar, x² − y², o múltiplo de 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>los catetos más pequeños son 3 y 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>un lado es impar, o múltiplo de 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>la terna más pequeña es (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>la hipotenusa más pequeña es 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>ninguna terna tiene %1 de %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>ninguna terna primitiva tiene %1 de %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>ningún múltiplo de una terna primitiva con x hasta %1 tiene %2 de %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>ninguna terna primitiva con x hasta %1 tiene %2 de %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«%1» no es un número entero válido.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>la ventana se abre al %1 % en lugar del %2 %, el mayor zoom con el que cabe en el área libre de la pantalla de %3 x %4 píxeles</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>la ventana se abre al %1 % en lugar del %2 %, su menor zoom, y sigue siendo mayor que el área libre de la pantalla de %3 x %4 píxeles</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>este programa necesita un escritorio gráfico, y no se pudo abrir ninguna pantalla X11 o Wayland</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>no se pudo iniciar la plataforma de Qt; Qt dice:</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n terna con %1 de %2, incluidos los múltiplos de ternas primitivas</numerusform>
            <numerusform>%n ternas con %1 de %2, incluidos los múltiplos de ternas primitivas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n terna con %1 de %2</numerusform>
            <numerusform>%n ternas con %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>%n terna más con %1 de %2 es múltiplo de una terna con x mayor que %3 y no se lista</numerusform>
            <numerusform>%n ternas más con %1 de %2 son múltiplos de ternas con x mayor que %3 y no se listan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>%n terna más con %1 de %2 tiene x mayor que %3 y no se lista</numerusform>
            <numerusform>%n ternas más con %1 de %2 tienen x mayor que %3 y no se listan</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>una hipotenusa x² + y² solo tiene factores primos de la forma 4k + 1, y %1 tiene %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Cargando Velmora...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Programa de Velmora descargado</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Iniciando Velmora...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Descargando Velmora: %1 de %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Descargando Velmora: %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Compilando Velmora...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Cargando Velmora: %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>Velmora no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>Velmora se ha detenido. Recarga la página para iniciarlo de nuevo.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>Velmora no pudo iniciarse: este navegador no dibuja con WebGL aquí. Activa la aceleración por hardware en los ajustes del navegador, actualiza el controlador gráfico del ordenador o abre la página en otro navegador.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Imagen de todas las ternas primitivas</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Catetos &amp;hasta:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Mostrar &amp;todo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>«%1» no es un límite de 1 a %2: los catetos siguen hasta %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 de X = %4, Y = %5: haz clic o pulsa Intro para mostrar su página.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>En la parábola %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Color según:</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>incluir &amp;múltiplos</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>del 11 en adelante se repiten</translation>
    </message>
    <message>
        <source>&amp;five parabolas</source>
        <extracomment>Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.</extracomment>
        <translation>cinco &amp;parábolas</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</source>
        <comment>%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</comment>
        <translation>
            <numerusform>%n terna con ambos catetos hasta %1, dibujada en (a, b) y (b, a). La rueda o + y - hacen zoom, arrastrar o Ctrl y las flechas mueven, Inicio lo muestra todo. Las flechas recorren una familia y pasan a la siguiente, cada paso un tono; Espacio toca la familia, N la cuenta.</numerusform>
            <numerusform>%n ternas con ambos catetos hasta %1, cada una dibujada en (a, b) y (b, a). La rueda o + y - hacen zoom, arrastrar o Ctrl y las flechas mueven, Inicio lo muestra todo. Las flechas recorren una familia y pasan a la siguiente, cada paso un tono; Espacio toca la familia, N la cuenta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n terna de la familia %1 a la vista.</numerusform>
            <numerusform>%n ternas de la familia %1 a la vista.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>No hay más ternas en esa dirección desde la familia %1.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Guardar página</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Dejar en blanco:</translation>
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
        <translation>á&amp;ngulo</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>&amp;mezclar filas</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versión:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV para una hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>No se pudo guardar la página en %1.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Guardar c&amp;omo:</translation>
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
        <translation>Un PDF es una hoja de ejercicios, con sus respuestas en la segunda página. Su código vuelve a dar la misma hoja y la muestra en Autoevaluación.</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>solo una o dos de ellas por fila, al a&amp;zar</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>&amp;Juego para la clase:</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>Or&amp;den:</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>cada hoja y luego sus respuestas</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>todas las hojas y luego todas las respuestas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>«%1» no es un número de hojas de 1 a %2: el juego sigue siendo de %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>&amp;Página web para el código QR:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>«%1» no es una dirección web: escribe la página del colegio como https://..., o deja la casilla vacía para una hoja sin código QR.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV de las soluciones para una hoja de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Página web para un lector de pantalla o letra grande (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Página web de las soluciones (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Braille para una impresora braille o una línea braille (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Braille de las soluciones (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>PDF en letra grande, 18 puntos (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>PDF en letra grande de las soluciones (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>la configuración no se puede leer</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>el texto del ajuste no se puede guardar tal cual</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>la configuración no se puede escribir</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>la configuración no está en un archivo normal</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>el archivo de configuración supera los %1 KiB</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>no se puede crear la carpeta de configuración</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2); la ventana se abre al 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>el zoom guardado &apos;%1&apos; no es un porcentaje de %2 a %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), así que el zoom no se guarda para el próximo inicio</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>el zoom no se puede guardar en %2 para el próximo inicio: %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>la carpeta donde se guardó no se puede guardar en %2 para el próximo inicio: %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Vista de tabla</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>filas %1 a %2 de %3: Av Pág y Re Pág para las demás, Esc para cerrar</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Pulsa IR para ver una página.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Árbol de ternas</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>Pa&amp;dre</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) es la raíz: cada terna primitiva sale de ella por un único camino de transformaciones A, B y C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>El árbol se muestra hasta x = %1.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 supera %2, donde terminan las páginas de la tabla: no hay página que mostrar.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Corregido a (%1, %2), como corrige IR.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) no da ninguna terna primitiva; la primera a partir de él es (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Mostrado: %1, terna %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Padre: %1, terna %2, por la transformación %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Hijo por %1: %2, terna %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Izquierda y Derecha eligen un hijo, ahora %1; Abajo lo muestra, Arriba el padre.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>o una &amp;terna:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>«%1» no es una terna primitiva: escribe sus lados a, b, c, por ejemplo 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>fila %1 de %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Dibujo del triángulo</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Triángulo</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>Circunferencia &amp;unidad</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>El par y su cuadrado en el plano complejo</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>El punto de la terna en la circunferencia unidad y la recta hasta él</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Triángulo rectángulo con catetos a = %1 y b = %2, hipotenusa c = %3, ángulo de %4 grados opuesto al cateto a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>pendiente %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>Cua&amp;drado de x + yi</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>GO</source>
        <translation>IR</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Página web de Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Ternas pitagóricas primitivas</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Copiar página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Show triangle</source>
        <translation>Mostrar triángulo</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Buscar lado...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Guardar página...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Gráfica...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Árbol...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Autoevaluación...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Buscar lado</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Guardar página</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Salir de la presentación</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Mostrar &amp;página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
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
        <translation>«%1» no es una versión de %2 a %3: la versión sigue siendo %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Página desde %2, %3: %n terna</numerusform>
            <numerusform>%1 Página desde %2, %3: %n ternas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X es %2, Y es %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Ir a la tabla</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Un clic derecho, la tecla de menú o un dedo mantenido abre más: Triángulo, Gráfica, Árbol, Autoevaluación, Guardar página.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Vista de tabla</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>s&amp;onido</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y, pero x − y = %2 es par, así que a, b y c son todos pares: la tabla lo salta</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y y x − y = %2 es impar, pero mcd(%3, %4) = %5, así que %6 = %7 divide a a, b y c: la tabla lo salta</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1: x &gt; y, x − y = %2 es impar y mcd(%3, %4) = 1, así que la terna es primitiva</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>ángulo = arctan(a / b) = arctan(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, la terna primitiva %3 de %4 con los catetos al revés</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, la terna primitiva %3 de %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>así que a = %1, b = %2 y c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>elevar al cuadrado duplica el ángulo de %1 y eleva al cuadrado su módulo √%2 a %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>la recta desde (−1, 0) que pasa por él tiene pendiente (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>hipotenusa x² + y² = %1: %1 = %2² + %3², así que x = %2, y = %3: %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>cateto x² − y² = (x − y)(x + y) = %1: %2 × %3, así que x = %4, y = %5: %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>cateto 2xy = %1: xy = %2 = %3 × %4, así que x = %3, y = %4: %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>área xy(x − y)(x + y) = %1: y = %2, x(x² − %3) = %4, así que x = %5: %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>radio de la circunferencia inscrita y(x − y) = %1: y = %2, x − y = %3, así que x = %4: %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) está en u² + v² = 1:</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>cada pendiente racional y/x entre 0 y 1 da un punto racional, y así una terna</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>perímetro 2x(x + y) = %1: x(x + y) = %2, donde x divide a %2 y x &lt; x + y &lt; 2x, así que x = %3, y = %4: %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Ternas pitagóricas primitivas desde x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Nombre: ____________________   Clase: ________   Fecha: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>Eso no es un código de hoja: escríbelo tal como aparece en la hoja, por ejemplo 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Rellena cada casilla vacía; da el ángulo, opuesto al cateto a, en grados redondeado a dos decimales o más.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>código %1</translation>
    </message>
</context>
</TS>
