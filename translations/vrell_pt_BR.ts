<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
</TS>
