<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Виводить примітивні піфагорові трійки посторінково.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Вільне програмне забезпечення за ліцензією MIT.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Перевір себе</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>Сторінка з клітинками для заповнення</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>заповнити</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Рядок %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>Правильно: %1 з %2</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Показати &amp;відповідь</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>відповідь показано</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>Цю клітинку не треба заповнювати.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Введи код, надрукований на твоєму аркуші, й натисни Enter: тут приховаються його клітинки. Введи пропущені числа й натисни Enter: кожне перевіряється відразу. Нічого не зберігається й не надсилається.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>&amp;Код аркуша:</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Введи код, надрукований на твоєму аркуші, або натисни ПУСК, щоб мати сторінку для перевірки.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>правильно</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>неправильно: спробуй ще раз</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>не ціле число: вводь лише цифри</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>не число: вводь цифри й кому або крапку</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>округли до двох або більше знаків після коми</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>не число: вводь лише цифри</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>кут = arctg(a / b) = arctg(%1 / %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius</source>
        <translation>--multiples працює разом із --side, --hypotenuse, --leg, --perimeter, --area або --inradius</translation>
    </message>
    <message>
        <source>As --side, for a hypotenuse c = x^2 + y^2 of N.</source>
        <translation>Як --side, для гіпотенузи c = x^2 + y^2, що дорівнює N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Як --side, для катета (a = x^2 - y^2 або b = 2xy), що дорівнює N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Як --side, для периметра a + b + c = 2x(x + y), що дорівнює N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Як --side, для площі ab/2 = xy(x - y)(x + y), що дорівнює N, до 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Як --side, для радіуса вписаного кола (a + b - c)/2 = y(x - y), що дорівнює N: радіуса кола всередині трикутника.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Виводить замість сторінок кожну примітивну трійку з x до %1, що має сторону (a, b або c), яка дорівнює N, до 10^12, у порядку сторінок (--print можна пропустити); стандартний потік помилок каже, скільки їх і скільки ще мають x понад %1.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Виводить примітивні піфагорові трійки посторінково: у вікні або з --print
у стандартний вивід, одна трійка в рядку: x, y, a, b, c і кут навпроти a
у градусах, розділені табуляціями.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Відображає довідку разом з опціями Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Відображає довідку щодо опцій командного рядка.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Відображає інформацію про версію.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Виводить сторінки у стандартний вивід замість відкриття вікна.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Починає сторінки з пари X,Y, виправленої так, як ПУСК виправляє поля (типово: %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Виводить N сторінок по %1 трійки, як N натискань ПУСК, або всі сторінки до x = %2 (типово: 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>З мірою: також кожне кратне k·(a, b, c) примітивної трійки, що її має (k·її міра, k²·її площа); кожен рядок закінчується числом k після сторін кратного.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>З --print або мірою: csv записує рядки як CSV для електронної таблиці (рядок заголовків, коми, кінці рядків CR LF); tsv, типово, як рядки, розділені табуляціями.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Відкриває вікно в PERCENT його розміру, від %1 до %2, лише для цього запуску (Ctrl+Плюс, Ctrl+Мінус і Ctrl+0 змінюють його й запам&apos;ятовують).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Вікно, довідка й повідомлення говорять мовою CODE (de, es, fr, it, pl, pt_BR, uk або en) замість мови робочого столу.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Використання: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опції]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опції:</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Опції Qt для вікна, що передаються Qt: %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 приймає значення без керувальних і невидимих символів: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages і --format працюють разом із --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language приймає код, наприклад de або pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 — для вікна, а не для --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>%1 і %2 не можна задати разом</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 виводить трійки, а не сторінки: --from і --pages з ним не працюють</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 приймає %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>не вдається записати довідку: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>не вдається записати версію: %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>немає перекладу мовою &apos;%1&apos;: вікно говорить англійською</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>аргумент не є текстом UTF-8: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочікуваний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom приймає відсоток від %1 до %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (див. %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from приймає пару X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages приймає кількість сторінок від 1 або all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format приймає csv або tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>не вдається записати сторінки: %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>пару виправлено: сторінки починаються з %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>число від 1 до %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 задано більше одного разу</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>немає перекладу мовою «%1»: повідомлення лишаються англійською</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 працює разом із --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>З --worksheet: залишити ці стовпці порожніми в кожному рядку: x, y, a, b, c або angle через коми, або all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>З --worksheet: залишити порожніми одну чи дві клітинки в рядку, вибрані навмання з цих стовпців (як у --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>З --worksheet: перемішати рядки.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>З --worksheet: перші N рядків сторінки, від 1 до %1 (типово: %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>З --worksheet: версія, з якої беруться випадкові вибори, від %1 до %2 (типово: нова).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>З --worksheet: набір із N аркушів для класу в одному файлі, кожен — наступна версія, від 1 до %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>З --versions: кожен аркуш, а за ним його відповіді (each, типово), або всі аркуші, потім усі відповіді (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>З --worksheet: адреса копії вебсторінки школи; тоді кожен аркуш має QR-код, що відкриває там «Перевір себе».</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Записує аркуш зі сторінки від пари X,Y (виправленої, як у --from) з відповідями у файл, який називає --output, замість відкривати вікно; стандартний вивід отримує код кожного аркуша, по одному в рядку.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet потребує --output ФАЙЛ</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet потребує --blank СТОВПЦІ або --random СТОВПЦІ</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site приймає вебадресу, що починається з https:// або http://</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet приймає пару X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 приймає стовпці з x, y, a, b, c і angle, як-от a,c, або all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows приймає кількість рядків від 1 до %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version приймає версію від %1 до %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions приймає кількість аркушів від 1 до %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order приймає each або sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>З --worksheet: файл, PDF для назви, що закінчується на .pdf, CSV — на .csv, вебсторінка для програми зчитування з екрана або великого шрифту — на .html, шрифт Брайля — на .brf (англійською, німецькою або французькою).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output приймає назву файлу, що закінчується на .pdf, .csv, .html або .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>не вдається записати %1: шрифтом Брайля пишуться англійська, німецька або французька (--language en, de або fr)</translation>
    </message>
</context>
<context>
    <name>Find side</name>
    <message>
        <source>Find side</source>
        <translation>Знайти сторону</translation>
    </message>
    <message>
        <source>&amp;Find by:</source>
        <translation>&amp;Шукати за:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Число:</translation>
    </message>
    <message>
        <source>Triples found</source>
        <translation>Знайдені трійки</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>будь-яка сторона</translation>
    </message>
    <message>
        <source>hypotenuse</source>
        <translation>гіпотенуза</translation>
    </message>
    <message>
        <source>leg</source>
        <translation>катет</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>периметр</translation>
    </message>
    <message>
        <source>area</source>
        <translation>площа</translation>
    </message>
    <message>
        <source>inradius</source>
        <translation>радіус вписаного кола</translation>
    </message>
    <message>
        <source>why</source>
        <translation>чому</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Показано перші %1.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>з &amp;кратними</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>кратне</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>примітивна</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Введи %1 від 1 до %2.</translation>
    </message>
    <message>
        <source>Find by measure</source>
        <translation>Знайти за мірою</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>angle</source>
        <translation>кут</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>Для чого кожне вікно</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>ПУСК показує наступну сторінку примітивних трійок від пари в X і Y; %1 гортає далі, %2 назад; скинути починає знову з (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>Меню таблиці (клацання правою кнопкою, клавіша меню або палець, утримуваний на таблиці) відкриває інші вікна. Кожне відкривається і своєю клавішею:</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Трикутник (%1): прямокутний трикутник рядка та його обчислення, квадрат x + yi та одиничне коло.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Знайти сторону (%1): трійки з уведеною стороною, периметром, площею або радіусом вписаного кола.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Графік (%1): кожна трійка як точка; кожна родина лежить на параболі.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Дерево (%1): кожна примітивна трійка походить від (3, 4, 5) одним шляхом перетворень A, B і C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Перевір себе (%1): введи код свого аркуша й перевір відповіді.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Зберегти сторінку (%1): сторінка як аркуш завдань із відповідями або для електронної таблиці.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Про Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Презентація (%1) заповнює екран проєктора, а її вигляд таблиці (%5) — самою таблицею; %2 і %3 масштабують; %4 переходить до таблиці й назад; Esc закриває вікно.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>гіпотенузу</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>катет</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>периметр</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>площу</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>радіус вписаного кола</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>сторону</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>з гіпотенузою</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>з катетом</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>з периметром</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>з площею</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>з радіусом вписаного кола</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>зі стороною</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>натисни ПУСК   для старту</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y змінено.....натисни ПУСК</translation>
    </message>
    <message>
        <source>busy...</source>
        <translation>обчислення...</translation>
    </message>
    <message>
        <source>pause....</source>
        <translation>пауза....</translation>
    </message>
    <message>
        <source>upper limit reached</source>
        <translation>досягнуто верхньої межі</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>периметр 2x(x + y) парний</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>площа кратна 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>катет непарний, x² − y², або кратний 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>найменші катети — 3 і 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>сторона непарна або кратна 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>найменша трійка — (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>найменша гіпотенуза — 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>немає трійки, що має %1 %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>немає примітивної трійки, що має %1 %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>немає кратного примітивної трійки з x до %1, що має %2 %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>немає примітивної трійки з x до %1, що має %2 %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>«%1» не є правильним цілим числом.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>вікно відкривається в масштабі %1 % замість %2 %, найбільшому, за якого воно вміщується у вільну область екрана %3 x %4 пікселів</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>вікно відкривається в масштабі %1 % замість %2 %, найменшому, і все одно більше за вільну область екрана %3 x %4 пікселів</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>цій програмі потрібен графічний робочий стіл, а жоден дисплей X11 або Wayland не вдалося відкрити</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>не вдалося запустити платформу Qt; Qt каже:</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n трійка %1 %2, разом із кратними примітивних трійок</numerusform>
            <numerusform>%n трійки %1 %2, разом із кратними примітивних трійок</numerusform>
            <numerusform>%n трійок %1 %2, разом із кратними примітивних трійок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n трійка %1 %2</numerusform>
            <numerusform>%n трійки %1 %2</numerusform>
            <numerusform>%n трійок %1 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>ще %n трійка %1 %2 є кратною трійки з x понад %3 і не показана</numerusform>
            <numerusform>ще %n трійки %1 %2 є кратними трійок з x понад %3 і не показані</numerusform>
            <numerusform>ще %n трійок %1 %2 є кратними трійок з x понад %3 і не показані</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>ще %n трійка %1 %2 має x понад %3 і не показана</numerusform>
            <numerusform>ще %n трійки %1 %2 мають x понад %3 і не показані</numerusform>
            <numerusform>ще %n трійок %1 %2 мають x понад %3 і не показані</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>гіпотенуза x² + y² має лише прості множники вигляду 4k + 1, а %1 має множник %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Завантаження Velmora...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Програму Velmora завантажено</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Запуск Velmora...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Завантаження Velmora: %1 з %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Завантаження Velmora: %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Компіляція Velmora...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Завантаження Velmora: %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>Не вдалося запустити Velmora: %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>Velmora зупинилася. Перезавантаж сторінку, щоб запустити її знову.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>Velmora не вдалося запустити: цей браузер тут не малює за допомогою WebGL. Увімкни апаратне прискорення в налаштуваннях браузера, онови графічний драйвер комп&apos;ютера або відкрий сторінку в іншому браузері.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Зображення всіх примітивних трійок</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Катети &amp;до:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Показати &amp;все</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>«%1» — не межа від 1 до %2: катети лишаються до %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 з X = %4, Y = %5: клацни або натисни Enter, щоб показати її сторінку.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>На параболі %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Колір за:</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>з к&amp;ратними</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>від 11: знову</translation>
    </message>
    <message>
        <source>&amp;five parabolas</source>
        <extracomment>Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.</extracomment>
        <translation>п&apos;ять &amp;парабол</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</source>
        <comment>%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</comment>
        <translation>
            <numerusform>%n трійка з обома катетами до %1, намальована в (a, b) і (b, a). Коліщатко або + і - масштабують, перетягування або Ctrl і стрілки зсувають, Home показує все. Стрілки ведуть уздовж родини й до наступної, кожен крок — тон; Пробіл програє родину, N її лічить.</numerusform>
            <numerusform>%n трійки з обома катетами до %1, кожна намальована в (a, b) і (b, a). Коліщатко або + і - масштабують, перетягування або Ctrl і стрілки зсувають, Home показує все. Стрілки ведуть уздовж родини й до наступної, кожен крок — тон; Пробіл програє родину, N її лічить.</numerusform>
            <numerusform>%n трійок з обома катетами до %1, кожна намальована в (a, b) і (b, a). Коліщатко або + і - масштабують, перетягування або Ctrl і стрілки зсувають, Home показує все. Стрілки ведуть уздовж родини й до наступної, кожен крок — тон; Пробіл програє родину, N її лічить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n трійка родини %1 у полі зору.</numerusform>
            <numerusform>%n трійки родини %1 у полі зору.</numerusform>
            <numerusform>%n трійок родини %1 у полі зору.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>Далі в цей бік від родини %1 трійок немає.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Зберегти сторінку</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Залишити порожнім:</translation>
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
        <translation>&amp;кут</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>&amp;перемішати рядки</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>Ве&amp;рсія:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Зберегти...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV для електронної таблиці (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Не вдалося зберегти сторінку в %1.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Зберегти &amp;як:</translation>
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
        <translation>PDF — це аркуш із завданнями, з відповідями на другій сторінці. Його код знову дає той самий аркуш і показує його в «Перевір себе».</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>лише одна чи дві з них у рядку, &amp;навмання</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>Ря&amp;дки:</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>Набір для к&amp;ласу:</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>П&amp;орядок:</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>кожен аркуш, потім його відповіді</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>усі аркуші, потім усі відповіді</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>«%1» — не кількість аркушів від 1 до %2: набір лишається %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>&amp;Вебсторінка для QR-коду:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>«%1» — не вебадреса: введи сторінку школи як https://... або залиш поле порожнім для аркуша без QR-коду.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV із відповідями для електронної таблиці (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Вебсторінка для програми зчитування з екрана або великого шрифту (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Вебсторінка з відповідями (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Шрифт Брайля для брайлівського принтера або брайлівського дисплея (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Шрифт Брайля з відповідями (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>PDF великим шрифтом, 18 пунктів (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>PDF великим шрифтом із відповідями (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>не вдається прочитати налаштування</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>текст налаштування не можна зберегти без змін</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>не вдається записати налаштування</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>налаштування не у звичайному файлі</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>файл налаштувань більший за %1 КіБ</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>не вдається створити теку налаштувань</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2); вікно відкривається в масштабі 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>збережений масштаб &apos;%1&apos; не є відсотком від %2 до %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), тому масштаб не збережено для наступного запуску</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>не вдається зберегти масштаб у %2 для наступного запуску: %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>не вдається зберегти теку, у яку збережено, у %2 для наступного запуску: %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Вигляд таблиці</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>рядки %1–%2 з %3: Page Down і Page Up — інші, Esc — закрити</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Натисни ПУСК, щоб побачити сторінку.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Дерево трійок</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>&amp;Батько</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) — корінь: кожна примітивна трійка походить від нього одним шляхом перетворень A, B і C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>Дерево показано до x = %1.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 більше за %2, де закінчуються сторінки таблиці: немає сторінки для показу.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Виправлено на (%1, %2), як виправляє ПУСК.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) не дає примітивної трійки; перша від неї — (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Показано: %1, трійка %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Батько: %1, трійка %2, перетворенням %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Нащадок за %1: %2, трійка %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Ліворуч і Праворуч вибирають нащадка, зараз %1; Вниз показує його, Вгору — батька.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>або &amp;трійка:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>«%1» — не примітивна трійка: введи її сторони a, b, c, наприклад 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Трикутник</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>рядок %1 з %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Малюнок трикутника</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Трикутник</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>&amp;Одиничне коло</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>Пара та її квадрат на комплексній площині</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>Точка трійки на одиничному колі та пряма до неї</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Прямокутний трикутник з катетами a = %1 і b = %2, гіпотенузою c = %3, кут %4 градусів навпроти a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>кутовий коефіцієнт %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Розв’язання</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>Кв&amp;адрат x + yi</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>GO</source>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>скинути</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Вебсторінка Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Примітивні піфагорові трійки</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Копіювати сторінку</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Show triangle</source>
        <translation>Показати трикутник</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Знайти сторону...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Зберегти сторінку...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Графік...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Дерево...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Перевір себе...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Презентація</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Про Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Знайти сторону</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Трикутник</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Зберегти сторінку</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Справжній розмір</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Вийти з презентації</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Показати &amp;сторінку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
        <translation>&amp;Показати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>&amp;Зберегти зображення...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Не вдалося зберегти зображення в %1.</translation>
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
        <translation>«%1» — не версія від %2 до %3: версія лишається %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Сторінка від %2, %3: %n трійка</numerusform>
            <numerusform>%1 Сторінка від %2, %3: %n трійки</numerusform>
            <numerusform>%1 Сторінка від %2, %3: %n трійок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X дорівнює %2, Y дорівнює %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Перейти до таблиці</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>uk</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Правий клік, клавіша меню або затриманий палець відкриває більше: Трикутник, Графік, Дерево, Перевір себе, Зберегти сторінку.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Вигляд таблиці</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>зв&amp;ук</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y, але x − y = %2 парне, тож a, b і c усі парні: таблиця її пропускає</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y і x − y = %2 непарне, але НСД(%3, %4) = %5, тож %6 = %7 ділить a, b і c: таблиця її пропускає</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1: x &gt; y, x − y = %2 непарне і НСД(%3, %4) = 1, тож трійка примітивна</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>кут = arctg(a / b) = arctg(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, примітивна трійка %3 пари %4 з переставленими катетами</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, примітивна трійка %3 пари %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>тож a = %1, b = %2 і c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>піднесення до квадрата подвоює аргумент %1 і підносить до квадрата його модуль √%2 до %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>пряма з (−1, 0) через цю точку має кутовий коефіцієнт (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>гіпотенуза x² + y² = %1: %1 = %2² + %3², отже x = %2 і y = %3: %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>катет x² − y² = (x − y)(x + y) = %1: %2 × %3, отже x = %4 і y = %5: %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>катет 2xy = %1: xy = %2 = %3 × %4, отже x = %3 і y = %4: %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>площа xy(x − y)(x + y) = %1: y = %2 і x(x² − %3) = %4, отже x = %5: %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>радіус вписаного кола y(x − y) = %1: y = %2 і x − y = %3, отже x = %4: %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) лежить на u² + v² = 1:</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>кожен раціональний кутовий коефіцієнт y/x між 0 і 1 дає раціональну точку, а отже трійку</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>периметр 2x(x + y) = %1: x(x + y) = %2, де x ділить %2 і x &lt; x + y &lt; 2x, отже x = %3 і y = %4: %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Примітивні піфагорові трійки від x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Ім&apos;я: ____________________   Клас: ________   Дата: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>Це не код аркуша: введи його так, як він надрукований на аркуші, наприклад 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Заповни кожну порожню клітинку; кут навпроти a запиши в градусах, округливши до двох або більше знаків після коми.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>код %1</translation>
    </message>
</context>
</TS>
