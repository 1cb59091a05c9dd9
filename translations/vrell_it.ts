<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>rosso</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>arancione</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>giallo</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>blu</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>viola</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>marrone</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>rosso acceso</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>arancione acceso</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>giallo acceso</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>verde acceso</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>viola acceso</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>rosa acceso</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>prato</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>fattoria</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>castello</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>villaggio</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>spiaggia</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>sotto il mare</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>spazio</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>campeggio</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>gatto</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>coniglietto</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>mucca</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>maiale</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>gallina</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>cane</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>pecora</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>drago</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>corona</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>carrozza</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>unicorno</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>pantofola</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>rana</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>forziere</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>principessa</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>polpo</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>pesce</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>granchio</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>balena</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>tartaruga</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>sottomarino</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>cavalluccio marino</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>stella marina</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>stella</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>luna</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronauta</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>razzo</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>disco volante</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>pianeta</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>alieno</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>gomma</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>specchio</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>piccolo e grande</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>colori accesi</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>indietro</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>altri</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>giochi</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>disegno uno</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>disegno due</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>disegno tre</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>disegno quattro</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>annulla</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>ripeti</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>informazioni</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>inizia</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>gioco uno</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>gioco due</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>gioco tre</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>gioco quattro</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>gioco cinque</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>gioco sei</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>gioco sette</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>gioco otto</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>salva questo gioco</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>esci dal gioco</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>torna al disegno</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>annulla</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>GIOCHI</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>SCEGLI UN GIOCO DA APRIRE O SALVA QUESTO</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>TUTTO PIENO! SCEGLI UN GIOCO DA SOSTITUIRE</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>VUOTO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>INDIETRO</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>AL DISEGNO</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DAL GIOCO</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SALVA IL GIOCO</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>CLICCA DOVE VUOI PER INIZIARE</translation>
    </message>
</context>
</TS>
