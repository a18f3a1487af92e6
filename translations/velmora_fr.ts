<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Liste les triplets pythagoriciens primitifs page par page.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Vérifier ses réponses</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>La page avec les cases à remplir</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>à remplir</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Ligne %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 sur %2 justes</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Afficher la &amp;réponse</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>réponse affichée</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>Cette case n&apos;est pas à remplir.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Tape le code imprimé sur ta fiche et appuie sur Entrée : ses cases sont cachées ici. Tape les nombres manquants et appuie sur Entrée : chacun est vérifié aussitôt. Rien n&apos;est enregistré ni envoyé.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>&amp;Code de la fiche :</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Tape le code imprimé sur ta fiche, ou appuie sur LANCER pour avoir une page à vérifier.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>pas juste : essaie encore</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>pas un nombre entier : tape seulement des chiffres</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>pas un nombre : tape des chiffres et une virgule ou un point</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>arrondis à deux décimales ou plus</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>pas un nombre : tape seulement des chiffres</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>angle = arctan(a / b) = arctan(%1 / %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius</source>
        <translation>--multiples va avec --side, --hypotenuse, --leg, --perimeter, --area ou --inradius</translation>
    </message>
    <message>
        <source>As --side, for a hypotenuse c = x^2 + y^2 of N.</source>
        <translation>Comme --side, pour une hypoténuse c = x^2 + y^2 de N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Comme --side, pour un côté de l&apos;angle droit (a = x^2 - y^2 ou b = 2xy) de N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Comme --side, pour un périmètre a + b + c = 2x(x + y) de N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Comme --side, pour une aire ab/2 = xy(x - y)(x + y) de N, jusqu&apos;à 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Comme --side, pour un rayon du cercle inscrit (a + b - c)/2 = y(x - y) de N : le rayon du cercle intérieur au triangle.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Écrire, au lieu des pages, chaque triplet primitif avec x jusqu&apos;à %1 qui a un côté (a, b ou c) de N, jusqu&apos;à 10^12, dans l&apos;ordre des pages (--print peut être omis) ; la sortie d&apos;erreur dit combien il y en a, et combien d&apos;autres ont x au-delà de %1.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Liste les triplets pythagoriciens primitifs page par page : dans une fenêtre,
ou avec --print sur la sortie standard, un triplet par ligne : x, y, a, b, c et
l&apos;angle opposé à a en degrés, séparés par des tabulations.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Écrire des pages sur la sortie standard au lieu d&apos;ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Commencer les pages à la paire X,Y, corrigée comme LANCER corrige les cases (par défaut : %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Écrire N pages de %1 triplets, comme N appuis sur LANCER, ou toutes les pages jusqu&apos;à x = %2 (par défaut : 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>Avec une mesure : aussi chaque multiple k·(a, b, c) d&apos;un triplet primitif qui l&apos;a (k·sa mesure, k²·son aire) ; chaque ligne finit par k, après les côtés du multiple.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>Avec --print ou une mesure : csv écrit les lignes en CSV pour un tableur (une ligne d&apos;en-tête, des virgules, des fins de ligne CR LF) ; tsv, par défaut, en lignes séparées par des tabulations.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Ouvrir la fenêtre à PERCENT de sa taille, de %1 à %2, pour ce démarrage seulement (Ctrl+Plus, Ctrl+Moins et Ctrl+0 la changent et la retiennent).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Parler CODE (de, es, fr, it, pl, pt_BR, uk ou en) dans la fenêtre, l&apos;aide et les messages au lieu de la langue du bureau.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Options de Qt pour la fenêtre, transmises à Qt : %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 prend une valeur sans caractère de contrôle ni invisible : &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages et --format vont avec --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language prend un code tel que de ou pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 est pour la fenêtre, pas pour --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>%1 et %2 ne peuvent pas être demandés ensemble</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 liste des triplets, pas des pages : il ne prend ni --from ni --pages</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 prend %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>impossible d&apos;écrire l&apos;aide : %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>impossible d&apos;écrire la version : %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>pas de traduction en &apos;%1&apos; : la fenêtre parle anglais</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>un argument n&apos;est pas du texte UTF-8 : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom prend un pourcentage de %1 à %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (voir %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from prend une paire X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages prend un nombre de pages à partir de 1, ou all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format prend csv ou tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>impossible d&apos;écrire les pages : %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>la paire a été corrigée : les pages commencent à %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>un nombre de 1 à %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>pas de traduction en « %1 » : les messages restent en anglais</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 va avec --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>Avec --worksheet : laisser ces colonnes vides dans chaque ligne : x, y, a, b, c ou angle séparées par des virgules, ou all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>Avec --worksheet : laisser une ou deux cases vides par ligne, tirées au hasard parmi ces colonnes (comme --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>Avec --worksheet : mélanger les lignes.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>Avec --worksheet : les N premières lignes de la page, de 1 à %1 (par défaut : %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>Avec --worksheet : la version dont viennent les tirages, de %1 à %2 (par défaut : une nouvelle).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>Avec --worksheet : un jeu de N fiches pour la classe dans un fichier, chacune la version suivante, de 1 à %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>Avec --versions : chaque fiche suivie de ses réponses (each, par défaut), ou toutes les fiches, puis toutes les réponses (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>Avec --worksheet : l&apos;adresse de la copie de la page web de l&apos;école ; chaque fiche porte alors un code QR qui y ouvre « Vérifier ses réponses ».</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Écrire une fiche d&apos;exercices de la page à partir de la paire X,Y (corrigée comme pour --from), avec ses réponses, dans le fichier que nomme --output, au lieu d&apos;ouvrir la fenêtre ; la sortie standard reçoit le code de chaque fiche, un par ligne.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet a besoin de --output FICHIER</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet a besoin de --blank COLONNES ou --random COLONNES</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site prend une adresse web commençant par https:// ou http://</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet prend une paire X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 prend des colonnes parmi x, y, a, b, c et angle, comme a,c, ou all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows prend un nombre de lignes de 1 à %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version prend une version de %1 à %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions prend un nombre de fiches de 1 à %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order prend each ou sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>Avec --worksheet : le fichier, un PDF pour un nom finissant par .pdf, du CSV pour un nom finissant par .csv, une page web pour un lecteur d’écran ou en gros caractères pour un nom finissant par .html, du braille pour un nom finissant par .brf (en anglais, en allemand ou en français).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output prend un nom de fichier finissant par .pdf, .csv, .html ou .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>impossible d’écrire %1 : le braille s’écrit en anglais, en allemand ou en français (--language en, de ou fr)</translation>
    </message>
</context>
<context>
    <name>Find side</name>
    <message>
        <source>Find side</source>
        <translation>Chercher un côté</translation>
    </message>
    <message>
        <source>&amp;Find by:</source>
        <translation>&amp;Chercher par :</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Nombre :</translation>
    </message>
    <message>
        <source>Triples found</source>
        <translation>Triplets trouvés</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>n&apos;importe quel côté</translation>
    </message>
    <message>
        <source>hypotenuse</source>
        <translation>hypoténuse</translation>
    </message>
    <message>
        <source>leg</source>
        <translation>côté de l&apos;angle droit</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>périmètre</translation>
    </message>
    <message>
        <source>area</source>
        <translation>aire</translation>
    </message>
    <message>
        <source>inradius</source>
        <translation>rayon du cercle inscrit</translation>
    </message>
    <message>
        <source>why</source>
        <translation>pourquoi</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Les %1 premiers sont listés.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>avec les &amp;multiples</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>multiple de</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>primitif</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Tape %1 de 1 à %2.</translation>
    </message>
    <message>
        <source>Find by measure</source>
        <translation>Chercher par mesure</translation>
    </message>
</context>
<context>
    <name>Headings</name>
    <message>
        <source>angle</source>
        <translation>angle</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>À quoi sert chaque fenêtre</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>LANCER affiche la page suivante de triplets primitifs à partir du couple de X et Y ; %1 passe à la page suivante, %2 revient en arrière ; effacer recommence à (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>Le menu du tableau (un clic droit, la touche Menu ou un doigt maintenu sur le tableau) ouvre les autres fenêtres. Chacune s&apos;ouvre aussi par sa touche :</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Triangle (%1) : le triangle rectangle d&apos;une ligne et son calcul, x + yi au carré et le cercle unité.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Chercher un côté (%1) : les triplets qui ont le côté, le périmètre, l&apos;aire ou le rayon du cercle inscrit que tu tapes.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Graphique (%1) : chaque triplet comme un point ; chaque famille est sur une parabole.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Arbre (%1) : chaque triplet primitif provient de (3, 4, 5) par un seul chemin de transformations A, B et C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Vérifier ses réponses (%1) : tape le code de ta fiche et vérifie tes réponses.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Enregistrer la page (%1) : la page comme fiche d&apos;exercices avec ses réponses, ou pour un tableur.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>À &amp;propos de Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Présentation (%1) remplit l&apos;écran d&apos;un projecteur, et sa vue du tableau (%5) avec le tableau seul ; %2 et %3 zooment ; %4 va au tableau et en revient ; Échap ferme une fenêtre.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>une hypoténuse</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>un côté de l&apos;angle droit</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>un périmètre</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>une aire</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>un rayon du cercle inscrit</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>un côté</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>une hypoténuse</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>un côté de l&apos;angle droit</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>un périmètre</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>une aire</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>un rayon du cercle inscrit</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>un côté</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>Appuie sur LANCER</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y modifiés.....LANCER</translation>
    </message>
    <message>
        <source>busy...</source>
        <translation>calcul...</translation>
    </message>
    <message>
        <source>pause....</source>
        <translation>pause....</translation>
    </message>
    <message>
        <source>upper limit reached</source>
        <translation>limite supérieure atteinte</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>un périmètre 2x(x + y) est pair</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>une aire est un multiple de 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>un côté de l&apos;angle droit est impair, x² − y², ou multiple de 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>les plus petits côtés de l&apos;angle droit sont 3 et 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>un côté est impair, ou multiple de 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>le plus petit triplet est (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>la plus petite hypoténuse est 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>aucun triplet n&apos;a %1 de %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>aucun triplet primitif n&apos;a %1 de %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>aucun multiple d&apos;un triplet primitif avec x jusqu&apos;à %1 n&apos;a %2 de %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>aucun triplet primitif avec x jusqu&apos;à %1 n&apos;a %2 de %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>la fenêtre s&apos;ouvre à %1 % au lieu de %2 %, le plus grand zoom où elle tient dans la zone libre de l&apos;écran de %3 x %4 pixels</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>la fenêtre s&apos;ouvre à %1 % au lieu de %2 %, son plus petit zoom, et reste plus grande que la zone libre de l&apos;écran de %3 x %4 pixels</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>ce programme a besoin d&apos;un bureau graphique, et aucun affichage X11 ou Wayland n&apos;a pu être ouvert</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>la plateforme Qt n&apos;a pas pu démarrer ; Qt dit :</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n triplet avec %1 de %2, multiples de triplets primitifs compris</numerusform>
            <numerusform>%n triplets avec %1 de %2, multiples de triplets primitifs compris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n triplet avec %1 de %2</numerusform>
            <numerusform>%n triplets avec %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>%n triplet de plus avec %1 de %2 est multiple d&apos;un triplet avec x au-delà de %3 et n&apos;est pas listé</numerusform>
            <numerusform>%n triplets de plus avec %1 de %2 sont multiples de triplets avec x au-delà de %3 et ne sont pas listés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>%n triplet de plus avec %1 de %2 a x au-delà de %3 et n&apos;est pas listé</numerusform>
            <numerusform>%n triplets de plus avec %1 de %2 ont x au-delà de %3 et ne sont pas listés</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>une hypoténuse x² + y² n&apos;a que des facteurs premiers de la forme 4k + 1, et %1 a %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Chargement de Velmora...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Programme de Velmora téléchargé</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Démarrage de Velmora...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Téléchargement de Velmora : %1 sur %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Téléchargement de Velmora : %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Compilation de Velmora...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Chargement de Velmora : %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>Velmora n&apos;a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>Velmora s&apos;est arrêté. Recharge la page pour le relancer.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>Velmora n&apos;a pas pu démarrer : ce navigateur ne dessine pas avec WebGL ici. Active l&apos;accélération matérielle dans les paramètres du navigateur, mets à jour le pilote graphique de l&apos;ordinateur ou ouvre la page dans un autre navigateur.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Image de tous les triplets primitifs</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Côtés de l&apos;angle droit &amp;jusqu&apos;à :</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Tout afficher</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>« %1 » n&apos;est pas une borne de 1 à %2 : les côtés restent jusqu&apos;à %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 à partir de X = %4, Y = %5 : clique ou appuie sur Entrée pour afficher sa page.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>Sur la parabole %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Couleur selon :</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>inclure les &amp;multiples</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>dès 11 : à nouveau</translation>
    </message>
    <message>
        <source>&amp;five parabolas</source>
        <extracomment>Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.</extracomment>
        <translation>cinq &amp;paraboles</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</source>
        <comment>%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a drag or Ctrl and the arrows move, Home shows all. The arrows walk along a family and to the next, each step a tone; Space plays the family, N counts it.</comment>
        <translation>
            <numerusform>%n triplet dont les deux côtés de l&apos;angle droit vont jusqu&apos;à %1, dessiné en (a, b) et (b, a). La molette ou + et - zooment, un glisser ou Ctrl et les flèches déplacent, Début montre tout. Les flèches parcourent une famille et passent à la suivante, chaque pas un son ; Espace joue la famille, N la compte.</numerusform>
            <numerusform>%n triplets dont les deux côtés de l&apos;angle droit vont jusqu&apos;à %1, chacun dessiné en (a, b) et (b, a). La molette ou + et - zooment, un glisser ou Ctrl et les flèches déplacent, Début montre tout. Les flèches parcourent une famille et passent à la suivante, chaque pas un son ; Espace joue la famille, N la compte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n triplet de la famille %1 en vue.</numerusform>
            <numerusform>%n triplets de la famille %1 en vue.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>Plus aucun triplet dans ce sens depuis la famille %1.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Laisser vide :</translation>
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
        <translation>a&amp;ngle</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>&amp;mélanger les lignes</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Version :</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV pour un tableur (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>La page n&apos;a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Enregistrer &amp;sous :</translation>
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
        <translation>Un PDF est une fiche d&apos;exercices, avec ses réponses en deuxième page. Son code refait la même fiche et la montre dans « Vérifier ses réponses ».</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>seulement une ou deux d&apos;entre elles par ligne, au &amp;hasard</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>&amp;Lignes :</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>Jeu de &amp;fiches :</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>&amp;Ordre :</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>chaque fiche, puis ses réponses</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>toutes les fiches, puis toutes les réponses</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>« %1 » n&apos;est pas un nombre de fiches de 1 à %2 : le jeu reste de %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>&amp;Page web du code QR :</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>« %1 » n&apos;est pas une adresse web : tape la page de l&apos;école sous la forme https://..., ou laisse la case vide pour une fiche sans code QR.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV des réponses pour un tableur (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Page web pour un lecteur d’écran ou en gros caractères (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Page web des réponses (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Braille pour une embosseuse ou une plage braille (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Braille des réponses (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>PDF en gros caractères, 18 points (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>PDF en gros caractères des réponses (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>les réglages ne peuvent pas être lus</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>le texte du réglage ne peut pas être gardé tel quel</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>les réglages ne peuvent pas être écrits</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>les réglages ne sont pas dans un fichier ordinaire</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>le fichier des réglages dépasse %1 Kio</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>le dossier des réglages ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2) ; la fenêtre s&apos;ouvre à 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>le zoom enregistré &apos;%1&apos; n&apos;est pas un pourcentage de %2 à %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), donc le zoom n&apos;est pas gardé pour le prochain démarrage</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>le zoom ne peut pas être gardé dans %2 pour le prochain démarrage : %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>le dossier d&apos;enregistrement ne peut pas être gardé dans %2 pour le prochain démarrage : %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Vue du tableau</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>lignes %1 à %2 sur %3 : Page suivante et Page précédente pour les autres, Échap pour fermer</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Appuie sur LANCER pour une page.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Arbre des triplets</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>Pa&amp;rent</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) est la racine : chaque triplet primitif en provient par un seul chemin de transformations A, B et C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>L&apos;arbre est affiché jusqu&apos;à x = %1.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 dépasse %2, où s&apos;arrêtent les pages du tableau : aucune page à afficher.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Corrigé en (%1, %2), comme le fait LANCER.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) ne donne aucun triplet primitif ; le premier à partir de lui est (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Affiché : %1, triplet %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Parent : %1, triplet %2, par la transformation %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Enfant par %1 : %2, triplet %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Gauche et Droite choisissent un enfant, maintenant %1 ; Bas l&apos;affiche, Haut le parent.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>ou un &amp;triplet :</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>« %1 » n&apos;est pas un triplet primitif : tape ses côtés a, b, c, par exemple 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>ligne %1 sur %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Dessin du triangle</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Triangle</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>Cercle &amp;unité</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>Le couple et son carré dans le plan complexe</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>Le point du triplet sur le cercle unité et la droite qui y mène</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Triangle rectangle de côtés de l&apos;angle droit a = %1 et b = %2, hypoténuse c = %3, angle de %4 degrés opposé à a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>pente %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>Ca&amp;rré de x + yi</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>GO</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Page web de Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Triplets pythagoriciens primitifs</translation>
    </message>
    <message>
        <source>Copy page</source>
        <translation>Copier la page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Show triangle</source>
        <translation>Montrer le triangle</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Chercher un côté...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Enregistrer la page...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Graphique...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Arbre...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Vérifier ses réponses...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Chercher un côté</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Quitter la présentation</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Afficher la &amp;page</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X :</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y :</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Save &amp;picture...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1.</translation>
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
        <translation>« %1 » n&apos;est pas une version de %2 à %3 : la version reste %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Page à partir de %2, %3 : %n triplet</numerusform>
            <numerusform>%1 Page à partir de %2, %3 : %n triplets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X vaut %2, Y vaut %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Aller au tableau</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Un clic droit, la touche Menu ou un doigt maintenu ouvre plus : Triangle, Graphique, Arbre, Vérifier ses réponses, Enregistrer la page.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Vue du tableau</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>s&amp;on</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1 : x &gt; y, mais x − y = %2 est pair, donc a, b et c sont tous pairs : le tableau le saute</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1 : x &gt; y et x − y = %2 est impair, mais pgcd(%3, %4) = %5, donc %6 = %7 divise a, b et c : le tableau le saute</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1 : x &gt; y, x − y = %2 est impair et pgcd(%3, %4) = 1, donc le triplet est primitif</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>angle = arctan(a / b) = arctan(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, le triplet primitif %3 de %4, côtés de l&apos;angle droit inversés</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, le triplet primitif %3 de %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>donc a = %1, b = %2 et c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>élever au carré double l&apos;argument de %1 et élève au carré son module √%2 en %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>la droite passant par (−1, 0) et ce point a pour pente (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>hypoténuse x² + y² = %1 : %1 = %2² + %3², donc x = %2 et y = %3 : %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>côté de l&apos;angle droit x² − y² = (x − y)(x + y) = %1 : %2 × %3, donc x = %4 et y = %5 : %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>côté de l&apos;angle droit 2xy = %1 : xy = %2 = %3 × %4, donc x = %3 et y = %4 : %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>aire xy(x − y)(x + y) = %1 : y = %2 et x(x² − %3) = %4, donc x = %5 : %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>rayon du cercle inscrit y(x − y) = %1 : y = %2 et x − y = %3, donc x = %4 : %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) est sur u² + v² = 1 :</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>chaque pente rationnelle y/x entre 0 et 1 donne un point rationnel, et donc un triplet</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>périmètre 2x(x + y) = %1 : x(x + y) = %2, où x divise %2 et x &lt; x + y &lt; 2x, donc x = %3 et y = %4 : %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Triplets pythagoriciens primitifs à partir de x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Nom : ____________________   Classe : ________   Date : ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>Ce n&apos;est pas un code de fiche : tape-le tel qu&apos;il est imprimé sur la fiche, par exemple 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Remplis chaque case vide ; donne l&apos;angle, opposé à a, en degrés arrondi à deux décimales ou plus.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>code %1</translation>
    </message>
</context>
</TS>
