<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>amarillo</translation>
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
        <translation>morado</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>marrón</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>rojo vivo</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>naranja vivo</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>amarillo vivo</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>verde vivo</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>morado vivo</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>rosa vivo</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>prado</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>granja</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>castillo</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>pueblo</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>playa</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>bajo el mar</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>espacio</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>campamento</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>gato</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>conejito</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>vaca</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>cerdo</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>gallina</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>perro</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>oveja</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>caballo</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>dragón</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>corona</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>carroza</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>unicornio</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>zapatilla</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>rana</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>cofre del tesoro</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>princesa</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>pulpo</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>pez</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>cangrejo</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>ballena</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>submarino</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>caballito de mar</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>estrella de mar</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>estrella</translation>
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
        <translation>cohete</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>platillo volante</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planeta</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>extraterrestre</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>goma</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>espejo</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>pequeño y grande</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>colores vivos</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>atrás</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>más</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>juegos</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>dibujo uno</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>dibujo dos</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>dibujo tres</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>dibujo cuatro</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>rehacer</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>acerca del juego</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>empezar</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>juego uno</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>juego dos</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>juego tres</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>juego cuatro</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>juego cinco</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>juego seis</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>juego siete</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>juego ocho</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>guardar este juego</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>salir del juego</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>volver al dibujo</translation>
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
        <translation>JUEGOS</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ELIGE UN JUEGO PARA ABRIR O GUARDA ESTE</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>¡TODO LLENO! ELIGE UN JUEGO PARA CAMBIAR</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>VACÍO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>AL DIBUJO</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DEL JUEGO</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>GUARDAR JUEGO</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>HAZ CLIC EN CUALQUIER SITIO PARA EMPEZAR</translation>
    </message>
</context>
</TS>
