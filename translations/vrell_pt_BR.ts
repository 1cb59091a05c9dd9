<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Dentro: salas e desenhos para pintar</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Dentro: trinta e dois amigos para colorir</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Dentro: dicas para adultos e crianças</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Mais</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Ideias para toda a família, a um clique:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell é feito para crianças colorirem.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Desenhos, salas e código: equipe Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>O guia para a família</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Venha nos ver!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Muito para ver!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell é um jogo de colorir para crianças pequenas. São quatro desenhos para montar, cada um com um de oito fundos e até quinze amigos.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Cada área pode ser pintada com uma cor da caixa de tintas; com Shift, uma cor surpresa. Os objetos podem ser arrastados, espelhados e encolhidos.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>O jogo guarda os desenhos ao fechar e os mostra de novo na próxima vez; oito espaços guardam mais.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Aperte F1 no jogo para ver as instruções.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Idioma (a partir da próxima vez):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostrar ao iniciar</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Sobre</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, um jogo de colorir para crianças pequenas.

As opções padrão do Qt, como -platform, -display, -style e -session, são repassadas ao Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostrar a versão do programa e sair.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Desenhar cada pixel do jogo como um bloco N x N: de 1 a %1, ou 0 para caber na tela.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Iniciar em tela cheia.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Jogar sem som desta vez (a configuração de som é mantida).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Gravar os quatro desenhos do último jogo como arquivos PNG em DIR e sair, sem janela.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Com --export-pictures: desenhar cada pixel como um bloco N x N, de 1 a %1 (padrão 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Jogar desta vez no idioma CODE (a configuração de idioma é mantida).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Jogar com acionadores desta vez: &apos;one&apos; (o destaque avança sozinho, Espaço aperta) ou &apos;two&apos; (Espaço avança, Enter aperta).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Digite “%1 --help” para saber mais.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Argumento inesperado “%1”: o programa aceita apenas opções.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>A opção “--%1” foi dada duas vezes.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Valor “%1” inválido para --zoom: informe um número inteiro de 0 (ajustar à tela) a %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Idioma “%1” desconhecido para --lang: informe um destes: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Valor “%1” inválido para --scan: informe one ou two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures precisa de uma pasta.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale só funciona com --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Valor “%1” inválido para --scale: informe um número inteiro de 1 a %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Com o Glorb Vrell você monta e pinta seus próprios desenhos. São quatro desenhos. Clique embaixo na janela no desenho pequeno que quer pintar.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>À direita há quatro fundos (em cima) e oito objetos. Dois fundos são brancos e dois coloridos ao acaso. Embaixo, um botão deslizante mostra mais fundos e objetos.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Clicar num fundo muda só o fundo, não os objetos que já estão no desenho.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Para cada objeto aparece um ícone pequeno embaixo do desenho. Clique nele para escolher o objeto e movê-lo. À esquerda há três botões para o objeto escolhido...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Embaixo há 8 botões de cor e, no canto de baixo à esquerda, um botão para mais cores. Clique numa área do desenho grande para pintá-la com a cor escolhida.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>DICA: se segurar Shift ao pintar, a área ganha uma cor ao acaso em vez da cor escolhida.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Instruções</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Segue &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Voz: dizer as cores e os desenhos</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Clicar num objeto o coloca no meio do desenho. Dali você o arrasta para onde quiser.
    DICA: com Shift, ele vem com cores ao acaso.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>O primeiro botão apaga o objeto, o segundo o espelha e o terceiro o deixa com metade do tamanho.
    DICA 1: com Shift, o botão apaga TODOS os objetos...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>DICA 2: com Ctrl, o botão tira as cores do objeto escolhido.

DICA 3: com Shift+Ctrl, tira as cores de TODOS os objetos.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>É só isso! Divirta-se pintando!
Adultos: clique com o botão direito num desenho pequeno (ou Ctrl+S ou Ctrl+P) para salvar ou imprimir. &quot;Sobre...&quot; abre o guia.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>laranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>roxo</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>marrom</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>vermelho vivo</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>laranja vivo</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>amarelo vivo</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>verde vivo</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>roxo vivo</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>rosa vivo</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>campo</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>fazenda</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>castelo</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>vila</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>praia</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>fundo do mar</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>espaço</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>acampamento</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>gato</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>coelhinho</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>vaca</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>porco</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>galinha</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>cachorro</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>ovelha</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>dragão</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>coroa</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>carruagem</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>unicórnio</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>chinelo</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>sapo</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>baú do tesouro</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>princesa</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>polvo</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>peixe</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>caranguejo</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>baleia</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>submarino</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>cavalo-marinho</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>estrela-do-mar</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>estrela</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>lua</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronauta</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>foguete</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>disco voador</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planeta</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>alienígena</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robô</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>borracha</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>espelho</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>pequeno e grande</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>cores vivas</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>voltar</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>mais</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>jogos</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>desenho um</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>desenho dois</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>desenho três</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>desenho quatro</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>desfazer</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>refazer</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>sobre o jogo</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>começar</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>jogo um</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>jogo dois</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>jogo três</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>jogo quatro</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>jogo cinco</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>jogo seis</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>jogo sete</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>jogo oito</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>salvar este jogo</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>sair do jogo</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>voltar ao desenho</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: instruções</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Fechar o jogo sem salvar? O que foi feito desde a última vez que foi salvo será perdido.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Este jogo não pode ser jogado numa tela em preto e branco.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Este jogo precisa de pelo menos 256 cores. A tela mostra só 16, então as imagens vão ficar piores. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Tela: dados de imagem inválidos</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Tentativa de executar um script desconhecido &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Quer mesmo sair do jogo?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Desculpe! Não encontramos o arquivo necessário &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Erro interno: ponteiro vazio</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>O jogo salvo está danificado.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>O jogo atual não foi salvo. Quer mesmo deixá-lo e carregar o jogo escolhido?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Sair do jogo?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Não foi possível salvar o jogo.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>O jogo salvo &quot;%s&quot; não pôde ser lido e fica como está.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Não foi possível guardar a imagem do jogo salvo.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Não foi possível carregar o jogo salvo.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Ele foi guardado como &quot;%s&quot;. Os desenhos começam do zero.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s teve um problema ao iniciar: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Tirar todas as cores do desenho?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Apagar todos os objetos do desenho?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>JOGOS</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ESCOLHA UM JOGO PARA ABRIR OU SALVE ESTE</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>TUDO CHEIO! ESCOLHA UM JOGO PARA TROCAR</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>VAZIO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>PARA O DESENHO</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DO JOGO</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SALVAR O JOGO</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>CLIQUE EM QUALQUER LUGAR PARA COMEÇAR</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Não foi possível salvar o desenho.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir o desenho.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Salvar o desenho como imagem...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Imprimir o desenho...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>A impressora não começou.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Salvar o desenho como imagem</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Desenho %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimir o desenho</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Desenho %1 %2.png</translation>
    </message>
</context>
<context>
    <name>Rooms</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell</source>
        <translation>Wemp&apos;s Glorb Vrell</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 1</source>
        <translation>Wemp&apos;s Glorb Vrell - Desenho 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Desenho 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Desenho 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Desenho 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Jogos</translation>
    </message>
</context>
</TS>
