<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time.</source>
        <translation>Lista os ternos pitagóricos primitivos uma página de cada vez.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
</context>
<context>
    <name>Check yourself</name>
    <message>
        <source>Check yourself</source>
        <translation>Autoavaliação</translation>
    </message>
    <message>
        <source>The page with cells to fill in</source>
        <translation>A página com espaços para preencher</translation>
    </message>
    <message>
        <source>to fill in</source>
        <translation>a preencher</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Linha %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 certos</translation>
    </message>
    <message>
        <source>Show &amp;answer</source>
        <translation>Mostrar &amp;resposta</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>resposta mostrada</translation>
    </message>
    <message>
        <source>That cell is not one to fill in.</source>
        <translation>Esse espaço não é para preencher.</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.</source>
        <translation>Digite o código impresso na sua folha de exercícios e pressione Enter: os espaços dela ficam escondidos aqui. Digite os números que faltam e pressione Enter: cada um é conferido na hora. Nada é guardado nem enviado.</translation>
    </message>
    <message>
        <source>Sheet &amp;code:</source>
        <translation>&amp;Código da folha:</translation>
    </message>
    <message>
        <source>Type the sheet code your worksheet prints, or press GO for a page to check.</source>
        <translation>Digite o código impresso na sua folha de exercícios, ou pressione IR para ter uma página para conferir.</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>not right: try again</source>
        <translation>não está certo: tente de novo</translation>
    </message>
    <message>
        <source>not a whole number: type digits only</source>
        <translation>não é um número inteiro: digite só algarismos</translation>
    </message>
    <message>
        <source>not a number: type digits and a decimal point</source>
        <translation>não é um número: digite algarismos e uma vírgula ou um ponto</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>round it to two decimals or more</source>
        <translation>arredonde para duas casas decimais ou mais</translation>
    </message>
    <message>
        <source>not a number: type digits only</source>
        <translation>não é um número: digite só algarismos</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2)</source>
        <translation>ângulo = arctan(a / b) = arctan(%1 / %2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius</source>
        <translation>--multiples acompanha --side, --hypotenuse, --leg, --perimeter, --area ou --inradius</translation>
    </message>
    <message>
        <source>As --side, for a hypotenuse c = x^2 + y^2 of N.</source>
        <translation>Como --side, para uma hipotenusa c = x^2 + y^2 de N.</translation>
    </message>
    <message>
        <source>As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.</source>
        <translation>Como --side, para um cateto (a = x^2 - y^2 ou b = 2xy) de N.</translation>
    </message>
    <message>
        <source>As --side, for a perimeter a + b + c = 2x(x + y) of N.</source>
        <translation>Como --side, para um perímetro a + b + c = 2x(x + y) de N.</translation>
    </message>
    <message>
        <source>As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.</source>
        <translation>Como --side, para uma área ab/2 = xy(x - y)(x + y) de N, até 10^18.</translation>
    </message>
    <message>
        <source>As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius of the circle inside the triangle.</source>
        <translation>Como --side, para um raio da circunferência inscrita (a + b - c)/2 = y(x - y) de N: o raio da circunferência inscrita no triângulo.</translation>
    </message>
    <message>
        <source>Print every primitive triple with x up to %1 that has a side (a, b or c) of N, up to 10^12, in the order of the pages, instead of pages (--print may be left out); standard error says how many, and how many more have x above %1.</source>
        <translation>Escreve, em vez de páginas, cada terno primitivo com x até %1 que tenha um lado (a, b ou c) de N, até 10^12, na ordem das páginas (--print pode ser omitido); a saída de erro diz quantos são e quantos mais têm x acima de %1.</translation>
    </message>
    <message>
        <source>Lists primitive Pythagorean triples a page at a time: in a window, or with --print
on standard output, one triple a line: x, y, a, b, c and the angle opposite a in
degrees, separated by tabs.</source>
        <translation>Lista ternos pitagóricos primitivos página por página: numa janela, ou com --print
na saída padrão, um terno por linha: x, y, a, b, c e o ângulo oposto a a em
graus, separados por tabulações.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda com inclusão das opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda nas opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>Print pages to standard output instead of opening the window.</source>
        <translation>Escreve páginas na saída padrão em vez de abrir a janela.</translation>
    </message>
    <message>
        <source>Start the pages at the pair X,Y, corrected as GO corrects the boxes (default: %1,%2).</source>
        <translation>Começa as páginas no par X,Y, corrigido como IR corrige as caixas (padrão: %1,%2).</translation>
    </message>
    <message>
        <source>Print N pages of %1 triples, as N presses of GO would, or all pages up to x = %2 (default: 1).</source>
        <translation>Escreve N páginas de %1 ternos, como N cliques em IR, ou todas as páginas até x = %2 (padrão: 1).</translation>
    </message>
    <message>
        <source>With a measure: also every multiple k·(a, b, c) of a primitive triple that has it (k·its measure, k²·its area); each line ends with k, after the multiple&apos;s sides.</source>
        <translation>Com uma medida: também cada múltiplo k·(a, b, c) de um terno primitivo que a tenha (k·sua medida, k²·sua área); cada linha termina com k, após os lados do múltiplo.</translation>
    </message>
    <message>
        <source>With --print or a measure: csv writes the lines as CSV for a spreadsheet (a heading line, commas, CR LF line ends); tsv, the default, as tab-separated lines.</source>
        <translation>Com --print ou uma medida: csv escreve as linhas como CSV para uma planilha (uma linha de cabeçalho, vírgulas, fins de linha CR LF); tsv, o padrão, como linhas separadas por tabulações.</translation>
    </message>
    <message>
        <source>Open the window at PERCENT of its size, from %1 to %2, for this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it).</source>
        <translation>Abre a janela com PERCENT do seu tamanho, de %1 a %2, só nesta execução (Ctrl+Mais, Ctrl+Menos e Ctrl+0 o mudam e o lembram).</translation>
    </message>
    <message>
        <source>Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help and the messages instead of the desktop&apos;s language.</source>
        <translation>Fala CODE (de, es, fr, it, pl, pt_BR, uk ou en) na janela, na ajuda e nas mensagens em vez do idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Qt&apos;s options for the window, passed on to Qt: %1</source>
        <translation>Opções do Qt para a janela, repassadas ao Qt: %1</translation>
    </message>
    <message>
        <source>-%1 takes a value without control or invisible characters: &apos;%2&apos;</source>
        <translation>-%1 aceita um valor sem caracteres de controle ou invisíveis: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--from, --pages and --format go with --print</source>
        <translation>--from, --pages e --format acompanham --print</translation>
    </message>
    <message>
        <source>--language takes a code such as de or pt_BR</source>
        <translation>--language aceita um código como de ou pt_BR</translation>
    </message>
    <message>
        <source>%1 is for the window, not --print</source>
        <translation>%1 é para a janela, não para --print</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be asked for at once</source>
        <translation>%1 e %2 não podem ser pedidos ao mesmo tempo</translation>
    </message>
    <message>
        <source>%1 lists triples, not pages: it takes no --from or --pages</source>
        <translation>%1 lista ternos, não páginas: não aceita --from nem --pages</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 aceita %2</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <translation>não é possível escrever a ajuda: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <translation>não é possível escrever a versão: %1</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: the window speaks English</source>
        <translation>sem tradução para &apos;%1&apos;: a janela fala inglês</translation>
    </message>
    <message>
        <source>an argument is not UTF-8 text: &apos;%1&apos;</source>
        <translation>um argumento não é texto UTF-8: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--zoom takes a percentage from %1 to %2</source>
        <translation>--zoom aceita uma porcentagem de %1 a %2</translation>
    </message>
    <message>
        <source>%1 (see %2 --help)</source>
        <translation>%1 (veja %2 --help)</translation>
    </message>
    <message>
        <source>--from takes a pair X,Y</source>
        <translation>--from aceita um par X,Y</translation>
    </message>
    <message>
        <source>--pages takes a number of pages from 1, or all</source>
        <translation>--pages aceita um número de páginas a partir de 1, ou all</translation>
    </message>
    <message>
        <source>--format takes csv or tsv</source>
        <translation>--format aceita csv ou tsv</translation>
    </message>
    <message>
        <source>cannot write the pages: %1</source>
        <translation>não é possível escrever as páginas: %1</translation>
    </message>
    <message>
        <source>the pair was corrected: the pages start at %1</source>
        <translation>o par foi corrigido: as páginas começam em %1</translation>
    </message>
    <message>
        <source>a number from 1 to %1</source>
        <translation>um número de 1 a %1</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: its messages stay in English</source>
        <translation>não há tradução para &quot;%1&quot;: as mensagens continuam em inglês</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet</source>
        <translation>%1 acompanha --worksheet</translation>
    </message>
    <message>
        <source>With --worksheet: leave these columns blank in every row: x, y, a, b, c or angle apart by commas, or all.</source>
        <translation>Com --worksheet: deixa estas colunas em branco em cada linha: x, y, a, b, c ou angle separadas por vírgulas, ou all.</translation>
    </message>
    <message>
        <source>With --worksheet: leave one or two cells a row blank, drawn at random from these columns (as --blank).</source>
        <translation>Com --worksheet: deixa em branco um ou dois espaços por linha, sorteados entre estas colunas (como --blank).</translation>
    </message>
    <message>
        <source>With --worksheet: shuffle the rows.</source>
        <translation>Com --worksheet: embaralha as linhas.</translation>
    </message>
    <message>
        <source>With --worksheet: the page&apos;s first N rows, from 1 to %1 (default: %1).</source>
        <translation>Com --worksheet: as primeiras N linhas da página, de 1 a %1 (padrão: %1).</translation>
    </message>
    <message>
        <source>With --worksheet: the version the draws come from, %1 to %2 (default: a new one).</source>
        <translation>Com --worksheet: a versão de que vêm os sorteios, de %1 a %2 (padrão: uma nova).</translation>
    </message>
    <message>
        <source>With --worksheet: a class set of N sheets in one file, each the next version, from 1 to %1.</source>
        <translation>Com --worksheet: um conjunto de N folhas para a turma num arquivo, cada uma a versão seguinte, de 1 a %1.</translation>
    </message>
    <message>
        <source>With --versions: each sheet followed by its answers (each, the default), or all sheets, then all answers.</source>
        <translation>Com --versions: cada folha seguida de suas respostas (each, padrão), ou todas as folhas, depois todas as respostas (sheets).</translation>
    </message>
    <message>
        <source>With --worksheet: the address of the school&apos;s copy of the web page; each sheet then carries a QR code that opens Check yourself there.</source>
        <translation>Com --worksheet: o endereço da cópia da página web da escola; cada folha traz então um código QR que abre ali a Autoavaliação.</translation>
    </message>
    <message>
        <source>Write a worksheet of the page from the pair X,Y (corrected as --from is), with its answers, to the file --output names, instead of opening the window; standard output gets each sheet&apos;s code, one a line.</source>
        <translation>Escreve uma folha de exercícios da página a partir do par X,Y (corrigido como em --from), com as respostas, no arquivo que --output indica, em vez de abrir a janela; a saída padrão recebe o código de cada folha, um por linha.</translation>
    </message>
    <message>
        <source>--worksheet needs --output FILE</source>
        <translation>--worksheet precisa de --output ARQUIVO</translation>
    </message>
    <message>
        <source>--worksheet needs --blank COLUMNS or --random COLUMNS</source>
        <translation>--worksheet precisa de --blank COLUNAS ou --random COLUNAS</translation>
    </message>
    <message>
        <source>--site takes a web address starting with https:// or http://</source>
        <translation>--site aceita um endereço web que comece com https:// ou http://</translation>
    </message>
    <message>
        <source>--worksheet takes a pair X,Y</source>
        <translation>--worksheet aceita um par X,Y</translation>
    </message>
    <message>
        <source>%1 takes columns among x, y, a, b, c and angle, such as a,c, or all</source>
        <translation>%1 aceita colunas entre x, y, a, b, c e angle, como a,c, ou all</translation>
    </message>
    <message>
        <source>--rows takes a number of rows from 1 to %1</source>
        <translation>--rows aceita um número de linhas de 1 a %1</translation>
    </message>
    <message>
        <source>--sheet-version takes a version from %1 to %2</source>
        <translation>--sheet-version aceita uma versão de %1 a %2</translation>
    </message>
    <message>
        <source>--versions takes a number of sheets from 1 to %1</source>
        <translation>--versions aceita um número de folhas de 1 a %1</translation>
    </message>
    <message>
        <source>--order takes each or sheets</source>
        <translation>--order aceita each ou sheets</translation>
    </message>
    <message>
        <source>With --worksheet: the file, a PDF for a name ending in .pdf, CSV for one ending in .csv, a web page for a screen reader or large print for one ending in .html, braille for one ending in .brf (in English, German or French).</source>
        <translation>Com --worksheet: o arquivo, um PDF para um nome terminado em .pdf, CSV para um terminado em .csv, uma página web para leitor de tela ou letra grande para um terminado em .html, braille para um terminado em .brf (em inglês, alemão ou francês).</translation>
    </message>
    <message>
        <source>--output takes a file name ending in .pdf, .csv, .html or .brf</source>
        <translation>--output aceita um nome de arquivo terminado em .pdf, .csv, .html ou .brf</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: braille is written in English, German or French (--language en, de or fr)</source>
        <translation>não é possível gravar %1: o braille é escrito em inglês, alemão ou francês (--language en, de ou fr)</translation>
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
        <translation>Ternos encontrados</translation>
    </message>
    <message>
        <source>any side</source>
        <translation>qualquer lado</translation>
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
        <translation>raio da circunferência inscrita</translation>
    </message>
    <message>
        <source>why</source>
        <translation>por quê</translation>
    </message>
    <message>
        <source>The first %1 are listed.</source>
        <translation>Os primeiros %1 estão listados.</translation>
    </message>
    <message>
        <source>with &amp;multiples</source>
        <translation>com &amp;múltiplos</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>múltiplo de</translation>
    </message>
    <message>
        <source>primitive</source>
        <translation>primitivo</translation>
    </message>
    <message>
        <source>Type %1 from 1 to %2.</source>
        <translation>Digite %1 de 1 a %2.</translation>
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
        <translation>ângulo</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>What each window is for</source>
        <extracomment>The name screen readers give the window&apos;s lines.</extracomment>
        <translation>Para que serve cada janela</translation>
    </message>
    <message>
        <source>GO shows the next page of primitive triples from the pair in X and Y; %1 pages on, %2 back; reset starts again from (2, 1).</source>
        <translation>IR mostra a próxima página de ternos primitivos a partir do par em X e Y; %1 avança uma página, %2 volta; limpar começa de novo em (2, 1).</translation>
    </message>
    <message>
        <source>The table&apos;s menu (a right-click, the Menu key or a finger held on the table) opens the other windows. Each also opens by its key:</source>
        <translation>O menu da tabela (clique com o botão direito, a tecla Menu ou um dedo mantido sobre a tabela) abre as outras janelas. Cada uma também abre com sua tecla:</translation>
    </message>
    <message>
        <source>Triangle (%1): a row&apos;s right triangle and its working, x + yi squared and the unit circle.</source>
        <translation>Triângulo (%1): o triângulo retângulo de uma linha e seus cálculos, x + yi ao quadrado e a circunferência unitária.</translation>
    </message>
    <message>
        <source>Find side (%1): the triples with a side, a perimeter, an area or an inradius you type.</source>
        <translation>Buscar lado (%1): os ternos com o lado, o perímetro, a área ou o raio da circunferência inscrita que você digitar.</translation>
    </message>
    <message>
        <source>Plot (%1): every triple as a point; each family lies on a parabola.</source>
        <translation>Gráfico (%1): cada terno como um ponto; cada família está sobre uma parábola.</translation>
    </message>
    <message>
        <source>Tree (%1): every primitive triple comes from (3, 4, 5) by one path of moves A, B and C.</source>
        <translation>Árvore (%1): todo terno primitivo vem de (3, 4, 5) por um único caminho de transformações A, B e C.</translation>
    </message>
    <message>
        <source>Check yourself (%1): type your worksheet&apos;s sheet code and check your answers.</source>
        <translation>Autoavaliação (%1): digite o código da sua folha de exercícios e confira suas respostas.</translation>
    </message>
    <message>
        <source>Save page (%1): the page as a worksheet with its answers, or for a spreadsheet.</source>
        <translation>Salvar página (%1): a página como folha de exercícios com as respostas, ou para uma planilha.</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Sobre o Velmora...</translation>
    </message>
    <message>
        <source>Presentation (%1) fills a projector&apos;s screen, and its table view (%5) with the table alone; %2 and %3 zoom; %4 goes to the table and back; Esc closes a window.</source>
        <translation>Apresentação (%1) preenche a tela de um projetor, e sua visão da tabela (%5) só com a tabela; %2 e %3 ampliam e reduzem; %4 vai para a tabela e volta; Esc fecha uma janela.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>a hypotenuse</source>
        <translation>uma hipotenusa</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>um cateto</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>um perímetro</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>uma área</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>um raio da circunferência inscrita</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>um lado</translation>
    </message>
</context>
<context>
    <name>MeasuresAfterWith</name>
    <message>
        <source>a hypotenuse</source>
        <translation>uma hipotenusa</translation>
    </message>
    <message>
        <source>a leg</source>
        <translation>um cateto</translation>
    </message>
    <message>
        <source>a perimeter</source>
        <translation>um perímetro</translation>
    </message>
    <message>
        <source>an area</source>
        <translation>uma área</translation>
    </message>
    <message>
        <source>an inradius</source>
        <translation>um raio da circunferência inscrita</translation>
    </message>
    <message>
        <source>a side</source>
        <translation>um lado</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>press GO   to start</source>
        <translation>pressione IR   para começar</translation>
    </message>
    <message>
        <source>X,Y modified.....press GO</source>
        <translation>X,Y alterados.....pressione IR</translation>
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
        <translation>limite superior atingido</translation>
    </message>
    <message>
        <source>a perimeter 2x(x + y) is even</source>
        <translation>um perímetro 2x(x + y) é par</translation>
    </message>
    <message>
        <source>an area is a multiple of 6</source>
        <translation>uma área é múltiplo de 6</translation>
    </message>
    <message>
        <source>a leg is odd, x² − y², or a multiple of 4, 2xy</source>
        <translation>um cateto é ímpar, x² − y², ou múltiplo de 4, 2xy</translation>
    </message>
    <message>
        <source>the smallest legs are 3 and 4</source>
        <translation>os menores catetos são 3 e 4</translation>
    </message>
    <message>
        <source>a side is odd, or a multiple of 4</source>
        <translation>um lado é ímpar, ou múltiplo de 4</translation>
    </message>
    <message>
        <source>the smallest triple is (3, 4, 5)</source>
        <translation>o menor terno é (3, 4, 5)</translation>
    </message>
    <message>
        <source>the smallest hypotenuse is 5</source>
        <translation>a menor hipotenusa é 5</translation>
    </message>
    <message>
        <source>no triple has %1 of %2</source>
        <translation>nenhum terno tem %1 de %2</translation>
    </message>
    <message>
        <source>no primitive triple has %1 of %2</source>
        <translation>nenhum terno primitivo tem %1 de %2</translation>
    </message>
    <message>
        <source>no multiple of a primitive triple with x up to %1 has %2 of %3</source>
        <translation>nenhum múltiplo de um terno primitivo com x até %1 tem %2 de %3</translation>
    </message>
    <message>
        <source>no primitive triple with x up to %1 has %2 of %3</source>
        <translation>nenhum terno primitivo com x até %1 tem %2 de %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&quot;%1&quot; não é um número inteiro válido.</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, the largest zoom at which it fits the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>a janela abre em %1 % em vez de %2 %, o maior zoom em que cabe na área livre da tela de %3 x %4 pixels</translation>
    </message>
    <message>
        <source>the window opens at %1 % instead of %2 %, its smallest zoom, and is still larger than the screen&apos;s free area of %3 x %4 pixels</source>
        <translation>a janela abre em %1 % em vez de %2 %, seu menor zoom, e ainda é maior que a área livre da tela de %3 x %4 pixels</translation>
    </message>
    <message>
        <source>this program needs a graphical desktop, and no X11 or Wayland display could be opened</source>
        <translation>este programa precisa de uma área de trabalho gráfica, e nenhuma tela X11 ou Wayland pôde ser aberta</translation>
    </message>
    <message>
        <source>the Qt platform could not be started; Qt says:</source>
        <translation>a plataforma do Qt não pôde ser iniciada; o Qt diz:</translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2, multiples of primitive ones included</source>
        <comment>%n triple with %1 of %2, multiples of primitive ones included</comment>
        <translation>
            <numerusform>%n terno com %1 de %2, incluindo múltiplos de ternos primitivos</numerusform>
            <numerusform>%n ternos com %1 de %2, incluindo múltiplos de ternos primitivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples with %1 of %2</source>
        <comment>%n triple with %1 of %2</comment>
        <translation>
            <numerusform>%n terno com %1 de %2</numerusform>
            <numerusform>%n ternos com %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 are multiples of triples with x above %3 and not listed</source>
        <comment>%n more triple with %1 of %2 is a multiple of a triple with x above %3 and not listed</comment>
        <translation>
            <numerusform>mais %n terno com %1 de %2 é múltiplo de um terno com x acima de %3 e não está listado</numerusform>
            <numerusform>mais %n ternos com %1 de %2 são múltiplos de ternos com x acima de %3 e não estão listados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more triples with %1 of %2 have x above %3 and are not listed</source>
        <comment>%n more triple with %1 of %2 has x above %3 and is not listed</comment>
        <translation>
            <numerusform>mais %n terno com %1 de %2 tem x acima de %3 e não está listado</numerusform>
            <numerusform>mais %n ternos com %1 de %2 têm x acima de %3 e não estão listados</numerusform>
        </translation>
    </message>
    <message>
        <source>a hypotenuse x² + y² has only prime factors of the form 4k + 1, and %1 has %2</source>
        <translation>uma hipotenusa x² + y² só tem fatores primos da forma 4k + 1, e %1 tem %2</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading Velmora...</source>
        <translation>Carregando o Velmora...</translation>
    </message>
    <message>
        <source>Velmora&apos;s program downloaded</source>
        <translation>Programa do Velmora baixado</translation>
    </message>
    <message>
        <source>Starting Velmora...</source>
        <translation>Iniciando o Velmora...</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1 of %2</source>
        <translation>Baixando o Velmora: %1 de %2</translation>
    </message>
    <message>
        <source>Downloading Velmora: %1</source>
        <translation>Baixando o Velmora: %1</translation>
    </message>
    <message>
        <source>Compiling Velmora...</source>
        <translation>Compilando o Velmora...</translation>
    </message>
    <message>
        <source>Loading Velmora: %1...</source>
        <translation>Carregando o Velmora: %1...</translation>
    </message>
    <message>
        <source>Velmora could not start: %1</source>
        <translation>O Velmora não pôde iniciar: %1</translation>
    </message>
    <message>
        <source>Velmora has stopped. Reload the page to start it again.</source>
        <translation>O Velmora parou. Recarregue a página para iniciá-lo de novo.</translation>
    </message>
    <message>
        <source>Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser&apos;s settings, update the computer&apos;s graphics driver, or open the page in another browser.</source>
        <translation>O Velmora não pôde iniciar: este navegador não desenha com WebGL aqui. Ative a aceleração por hardware nas configurações do navegador, atualize o driver gráfico do computador ou abra a página em outro navegador.</translation>
    </message>
</context>
<context>
    <name>Plot</name>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Picture of all primitive triples</source>
        <translation>Imagem de todos os ternos primitivos</translation>
    </message>
    <message>
        <source>Legs up &amp;to:</source>
        <translation>Catetos &amp;até:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>Mostrar &amp;tudo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a bound from 1 to %2: the legs stay up to %3.</source>
        <translation>&quot;%1&quot; não é um limite de 1 a %2: os catetos continuam até %3.</translation>
    </message>
    <message>
        <source>a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.</source>
        <translation>a = %1, b = %2, c = %3 de X = %4, Y = %5: clique ou pressione Enter para mostrar a página dele.</translation>
    </message>
    <message>
        <source>On the parabola %1.</source>
        <translation>Na parábola %1.</translation>
    </message>
    <message>
        <source>Colour &amp;by:</source>
        <translation>&amp;Cor por:</translation>
    </message>
    <message>
        <source>include &amp;multiples</source>
        <translation>incluir &amp;múltiplos</translation>
    </message>
    <message>
        <source>11 on: again</source>
        <translation>de 11 em diante: de novo</translation>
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
            <numerusform>%n terno com os dois catetos até %1, desenhado em (a, b) e (b, a). A roda ou + e - dão zoom, arrastar ou Ctrl e as setas movem, Home mostra tudo. As setas percorrem uma família e passam à seguinte, cada passo um tom; Espaço toca a família, N a conta.</numerusform>
            <numerusform>%n ternos com os dois catetos até %1, cada um desenhado em (a, b) e (b, a). A roda ou + e - dão zoom, arrastar ou Ctrl e as setas movem, Home mostra tudo. As setas percorrem uma família e passam à seguinte, cada passo um tom; Espaço toca a família, N a conta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n triples of the family %1 in view.</source>
        <comment>%n triple of the family %1 in view.</comment>
        <translation>
            <numerusform>%n terno da família %1 à vista.</numerusform>
            <numerusform>%n ternos da família %1 à vista.</numerusform>
        </translation>
    </message>
    <message>
        <source>No triple further that way from the family %1.</source>
        <translation>Nenhum terno além nessa direção a partir da família %1.</translation>
    </message>
</context>
<context>
    <name>Save page</name>
    <message>
        <source>Save page</source>
        <translation>Salvar página</translation>
    </message>
    <message>
        <source>Leave blank:</source>
        <translation>Deixar em branco:</translation>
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
        <translation>â&amp;ngulo</translation>
    </message>
    <message>
        <source>s&amp;huffle rows</source>
        <translation>&amp;embaralhar linhas</translation>
    </message>
    <message>
        <source>&amp;Version:</source>
        <translation>&amp;Versão:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>Sa&amp;lvar...</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet (*.csv)</source>
        <translation>CSV para planilha (*.csv)</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Não foi possível salvar a página em %1.</translation>
    </message>
    <message>
        <source>Sav&amp;e as:</source>
        <translation>Salvar co&amp;mo:</translation>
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
        <translation>Um PDF é uma folha de exercícios, com as respostas na segunda página. O código dela refaz a mesma folha e a mostra na Autoavaliação.</translation>
    </message>
    <message>
        <source>only one or two of them a row, at &amp;random</source>
        <translation>só uma ou duas delas por linha, ao aca&amp;so</translation>
    </message>
    <message>
        <source>R&amp;ows:</source>
        <translation>Lin&amp;has:</translation>
    </message>
    <message>
        <source>Class se&amp;t:</source>
        <translation>Conjunto para a &amp;turma:</translation>
    </message>
    <message>
        <source>Or&amp;der:</source>
        <translation>Or&amp;dem:</translation>
    </message>
    <message>
        <source>each sheet, then its answers</source>
        <translation>cada folha, depois suas respostas</translation>
    </message>
    <message>
        <source>all sheets, then all answers</source>
        <translation>todas as folhas, depois todas as respostas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of sheets from 1 to %2: the class set stays %3.</source>
        <translation>&quot;%1&quot; não é um número de folhas de 1 a %2: o conjunto continua com %3.</translation>
    </message>
    <message>
        <source>&amp;Web page for the QR code:</source>
        <translation>&amp;Página web do código QR:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a web address: type the school&apos;s page as https://..., or leave the box empty for a sheet without a QR code.</source>
        <translation>&quot;%1&quot; não é um endereço web: digite a página da escola como https://..., ou deixe o campo vazio para uma folha sem código QR.</translation>
    </message>
    <message>
        <source>CSV of the answers for a spreadsheet (*.csv)</source>
        <translation>CSV das respostas para planilha (*.csv)</translation>
    </message>
    <message>
        <source>Web page for a screen reader or large print (*.html)</source>
        <translation>Página web para leitor de tela ou letra grande (*.html)</translation>
    </message>
    <message>
        <source>Web page of the answers (*.html)</source>
        <translation>Página web das respostas (*.html)</translation>
    </message>
    <message>
        <source>Braille for an embosser or a braille display (*.brf)</source>
        <translation>Braille para impressora braille ou linha braille (*.brf)</translation>
    </message>
    <message>
        <source>Braille of the answers (*.brf)</source>
        <translation>Braille das respostas (*.brf)</translation>
    </message>
    <message>
        <source>Large print PDF, 18 points (*.pdf)</source>
        <translation>PDF em letra grande, 18 pontos (*.pdf)</translation>
    </message>
    <message>
        <source>Large print PDF of the answers (*.pdf)</source>
        <translation>PDF em letra grande das respostas (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>the settings cannot be read</source>
        <translation>as configurações não podem ser lidas</translation>
    </message>
    <message>
        <source>the setting&apos;s text cannot be kept as it is</source>
        <translation>o texto da configuração não pode ser guardado como está</translation>
    </message>
    <message>
        <source>the settings cannot be written</source>
        <translation>as configurações não podem ser gravadas</translation>
    </message>
    <message>
        <source>the settings are not in a regular file</source>
        <translation>as configurações não estão em um arquivo comum</translation>
    </message>
    <message>
        <source>the settings file is larger than %1 KiB</source>
        <translation>o arquivo de configurações é maior que %1 KiB</translation>
    </message>
    <message>
        <source>the settings folder cannot be made</source>
        <translation>a pasta de configurações não pode ser criada</translation>
    </message>
    <message>
        <source>%1 in %2; the window opens at 100 %</source>
        <translation>%1 (%2); a janela abre em 100 %</translation>
    </message>
    <message>
        <source>the saved zoom &apos;%1&apos; is not a percentage from %2 to %3</source>
        <translation>o zoom salvo &apos;%1&apos; não é uma porcentagem de %2 a %3</translation>
    </message>
    <message>
        <source>%1 in %2, so the zoom is not kept for the next start</source>
        <translation>%1 (%2), então o zoom não é guardado para a próxima execução</translation>
    </message>
    <message>
        <source>the zoom cannot be kept in %2 for the next start: %1</source>
        <translation>o zoom não pode ser guardado em %2 para a próxima execução: %1</translation>
    </message>
    <message>
        <source>the folder saved in cannot be kept in %2 for the next start: %1</source>
        <translation>a pasta em que se salvou não pode ser guardada em %2 para a próxima execução: %1</translation>
    </message>
</context>
<context>
    <name>Table view</name>
    <message>
        <source>Table view</source>
        <translation>Visão da tabela</translation>
    </message>
    <message>
        <source>rows %1 to %2 of %3: Page Down and Page Up for the others, Esc to close</source>
        <translation>linhas %1 a %2 de %3: Page Down e Page Up para as outras, Esc para fechar</translation>
    </message>
    <message>
        <source>Press GO for a page.</source>
        <translation>Aperte IR para ver uma página.</translation>
    </message>
</context>
<context>
    <name>Tree</name>
    <message>
        <source>Tree of triples</source>
        <translation>Árvore dos ternos</translation>
    </message>
    <message>
        <source>Pa&amp;rent</source>
        <translation>Pa&amp;i</translation>
    </message>
    <message>
        <source>(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.</source>
        <translation>(3, 4, 5) é a raiz: todo terno primitivo vem dela por um único caminho de transformações A, B e C.</translation>
    </message>
    <message>
        <source>The tree is shown up to x = %1.</source>
        <translation>A árvore é mostrada até x = %1.</translation>
    </message>
    <message>
        <source>x = %1 is above %2, where the table&apos;s pages end: no page to show.</source>
        <translation>x = %1 passa de %2, onde terminam as páginas da tabela: nenhuma página para mostrar.</translation>
    </message>
    <message>
        <source>Corrected to (%1, %2), as GO corrects.</source>
        <translation>Corrigido para (%1, %2), como IR corrige.</translation>
    </message>
    <message>
        <source>(%1, %2) gives no primitive triple; the first from it is (%3, %4).</source>
        <translation>(%1, %2) não dá nenhum terno primitivo; o primeiro a partir dele é (%3, %4).</translation>
    </message>
    <message>
        <source>Shown: %1, triple %2.</source>
        <translation>Mostrado: %1, terno %2.</translation>
    </message>
    <message>
        <source>Parent: %1, triple %2, by move %3.</source>
        <translation>Pai: %1, terno %2, pela transformação %3.</translation>
    </message>
    <message>
        <source>Child by %1: %2, triple %3.</source>
        <translation>Filho por %1: %2, terno %3.</translation>
    </message>
    <message>
        <source>Left and Right choose a child, now %1; Down shows it, Up the parent.</source>
        <translation>Esquerda e Direita escolhem um filho, agora %1; Baixo o mostra, Cima o pai.</translation>
    </message>
    <message>
        <source>or a &amp;triple:</source>
        <translation>ou um &amp;terno:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.</source>
        <translation>&quot;%1&quot; não é um terno primitivo: digite seus lados a, b, c, por exemplo 20, 21, 29.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>linha %1 de %2</translation>
    </message>
    <message>
        <source>Triangle drawing</source>
        <translation>Desenho do triângulo</translation>
    </message>
    <message>
        <source>&amp;Triangle</source>
        <translation>&amp;Triângulo</translation>
    </message>
    <message>
        <source>&amp;Unit circle</source>
        <translation>Circunferência &amp;unitária</translation>
    </message>
    <message>
        <source>The pair and its square in the complex plane</source>
        <translation>O par e seu quadrado no plano complexo</translation>
    </message>
    <message>
        <source>The triple&apos;s point on the unit circle and the line to it</source>
        <translation>O ponto do terno na circunferência unitária e a reta até ele</translation>
    </message>
    <message>
        <source>Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees opposite a</source>
        <translation>Triângulo retângulo com catetos a = %1 e b = %2, hipotenusa c = %3, ângulo de %4 graus oposto a a</translation>
    </message>
    <message>
        <source>slope %1</source>
        <translation>coeficiente angular %1</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>S&amp;quaring x + yi</source>
        <extracomment>The tab that squares the pair as the complex number x + yi, whose square is a + bi.</extracomment>
        <translation>&amp;Quadrado de x + yi</translation>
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
        <translation>limpar</translation>
    </message>
    <message>
        <source>Velmora software web page</source>
        <translation>Página web de Velmora software</translation>
    </message>
    <message>
        <source>Primitive Pythagorean triples</source>
        <translation>Ternos pitagóricos primitivos</translation>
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
        <translation>Mostrar triângulo</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Find side...</source>
        <translation>Buscar lado...</translation>
    </message>
    <message>
        <source>Save page...</source>
        <translation>Salvar página...</translation>
    </message>
    <message>
        <source>Plot...</source>
        <translation>Gráfico...</translation>
    </message>
    <message>
        <source>Tree...</source>
        <translation>Árvore...</translation>
    </message>
    <message>
        <source>Check yourself...</source>
        <translation>Autoavaliação...</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Find side</source>
        <translation>Buscar lado</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Save page</source>
        <translation>Salvar página</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Leave presentation</source>
        <translation>Sair da apresentação</translation>
    </message>
    <message>
        <source>Show &amp;page</source>
        <translation>Mostrar &amp;página</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Salvar &amp;imagem...</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Não foi possível salvar a imagem em %1.</translation>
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
        <translation>&quot;%1&quot; não é uma versão de %2 a %3: a versão continua %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 Page from %2, %3: %n triples</source>
        <comment>%1 Page from %2, %3: %n triple</comment>
        <translation>
            <numerusform>%1 Página a partir de %2, %3: %n terno</numerusform>
            <numerusform>%1 Página a partir de %2, %3: %n ternos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 X is %2, Y is %3.</source>
        <translation>%1 X é %2, Y é %3.</translation>
    </message>
    <message>
        <source>Go to the table</source>
        <translation>Ir para a tabela</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The BCP 47 tag of this translation&apos;s language: de, pt-BR, uk.</extracomment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, the Tree, Check yourself, Save page.</source>
        <translation>Um clique direito, a tecla Menu ou um dedo mantido abre mais: Triângulo, Gráfico, Árvore, Autoavaliação, Salvar página.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Table view</source>
        <translation>Visão da tabela</translation>
    </message>
    <message>
        <source>s&amp;ound</source>
        <extracomment>Turns on and off the tones that sound each step of a walk through a picture by the keys.</extracomment>
        <translation>s&amp;om</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>(x, y) = %1: x &gt; y, but x − y = %2 is even, so a, b and c are all even: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y, mas x − y = %2 é par, então a, b e c são todos pares: a tabela o pula</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y and x − y = %2 is odd, but gcd(%3, %4) = %5, so %6 = %7 divides a, b and c: the table skips it</source>
        <translation>(x, y) = %1: x &gt; y e x − y = %2 é ímpar, mas mdc(%3, %4) = %5, então %6 = %7 divide a, b e c: a tabela o pula</translation>
    </message>
    <message>
        <source>(x, y) = %1: x &gt; y, x − y = %2 is odd and gcd(%3, %4) = 1, so the triple is primitive</source>
        <translation>(x, y) = %1: x &gt; y, x − y = %2 é ímpar e mdc(%3, %4) = 1, então o terno é primitivo</translation>
    </message>
    <message>
        <source>angle = arctan(a / b) = arctan(%1 / %2) = %3°</source>
        <translation>ângulo = arctan(a / b) = arctan(%1 / %2) = %3°</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4 with its legs the other way round</source>
        <translation>(a, b, c) = %1 × %2, o terno primitivo %3 de %4 com os catetos trocados</translation>
    </message>
    <message>
        <source>(a, b, c) = %1 × %2, the primitive triple %3 of %4</source>
        <translation>(a, b, c) = %1 × %2, o terno primitivo %3 de %4</translation>
    </message>
    <message>
        <source>so a = %1, b = %2 and c = |%3|² = %4</source>
        <translation>então a = %1, b = %2 e c = |%3|² = %4</translation>
    </message>
    <message>
        <source>squaring doubles the angle of %1 and squares its length √%2 to %3</source>
        <translation>elevar ao quadrado dobra o argumento de %1 e eleva ao quadrado seu módulo √%2 para %3</translation>
    </message>
    <message>
        <source>the line from (−1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)</source>
        <translation>a reta de (−1, 0) por esse ponto tem coeficiente angular (b/c) / (a/c + 1) = b / (a + c)</translation>
    </message>
    <message>
        <source>hypotenuse x² + y² = %1: %1 = %2² + %3², so x = %2 and y = %3: %4</source>
        <translation>hipotenusa x² + y² = %1: %1 = %2² + %3², então x = %2 e y = %3: %4</translation>
    </message>
    <message>
        <source>leg x² − y² = (x − y)(x + y) = %1: %2 × %3, so x = %4 and y = %5: %6</source>
        <translation>cateto x² − y² = (x − y)(x + y) = %1: %2 × %3, então x = %4 e y = %5: %6</translation>
    </message>
    <message>
        <source>leg 2xy = %1: xy = %2 = %3 × %4, so x = %3 and y = %4: %5</source>
        <translation>cateto 2xy = %1: xy = %2 = %3 × %4, então x = %3 e y = %4: %5</translation>
    </message>
    <message>
        <source>area xy(x − y)(x + y) = %1: y = %2 and x(x² − %3) = %4, so x = %5: %6</source>
        <translation>área xy(x − y)(x + y) = %1: y = %2 e x(x² − %3) = %4, então x = %5: %6</translation>
    </message>
    <message>
        <source>inradius y(x − y) = %1: y = %2 and x − y = %3, so x = %4: %5</source>
        <translation>raio da circunferência inscrita y(x − y) = %1: y = %2 e x − y = %3, então x = %4: %5</translation>
    </message>
    <message>
        <source>(a/c, b/c) = (%1, %2) lies on u² + v² = 1:</source>
        <translation>(a/c, b/c) = (%1, %2) está em u² + v² = 1:</translation>
    </message>
    <message>
        <source>every rational slope y/x between 0 and 1 gives a rational point, and so a triple</source>
        <translation>cada coeficiente angular racional y/x entre 0 e 1 dá um ponto racional, e assim um terno</translation>
    </message>
    <message>
        <source>perimeter 2x(x + y) = %1: x(x + y) = %2, where x divides %2 and x &lt; x + y &lt; 2x, so x = %3 and y = %4: %5</source>
        <translation>perímetro 2x(x + y) = %1: x(x + y) = %2, onde x divide %2 e x &lt; x + y &lt; 2x, então x = %3 e y = %4: %5</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Primitive Pythagorean triples from x = %1, y = %2</source>
        <translation>Ternos pitagóricos primitivos a partir de x = %1, y = %2</translation>
    </message>
    <message>
        <source>Name: ____________________   Class: ________   Date: ____________</source>
        <translation>Nome: ____________________   Turma: ________   Data: ____________</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>That is not a sheet code: type it as the sheet prints it, for example 13-4-9592-AC.</source>
        <translation>Isso não é um código de folha: digite-o como está impresso na folha, por exemplo 13-4-9592-AC.</translation>
    </message>
    <message>
        <source>Fill in each empty cell; give the angle, opposite a, in degrees rounded to two decimals or more.</source>
        <translation>Preencha cada espaço vazio; dê o ângulo, oposto ao cateto a, em graus arredondado para duas casas decimais ou mais.</translation>
    </message>
    <message>
        <source>sheet code %1</source>
        <translation>código %1</translation>
    </message>
</context>
</TS>
