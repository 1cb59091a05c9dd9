<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Dentro: salas y dibujos para pintar</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Dentro: treinta y dos amigos para colorear</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Dentro: consejos para mayores y niños</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Más</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Ideas para toda la familia, a un clic:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell está hecho para que los niños pinten.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Dibujos, salas y código: equipo Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>La guía para la familia</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>¡Ven a vernos!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>¡Mucho que ver!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell es un juego de colorear para niños pequeños. Hay cuatro dibujos para armar, cada uno con uno de ocho fondos y hasta quince amigos.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Cada zona se rellena con un color de la caja de pinturas; con Mayús, un color sorpresa. Los objetos se pueden arrastrar, voltear y encoger.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>El juego guarda los dibujos al cerrarse y los muestra la próxima vez; ocho huecos guardan más.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Pulsa F1 en el juego para ver las instrucciones.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Idioma (desde el próximo inicio):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Acerca de</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, un juego de colorear para niños pequeños.

Las opciones estándar de Qt, como -platform, -display, -style y -session, se pasan a Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostrar la versión del programa y salir.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Dibujar cada píxel del juego como un bloque de N x N: de 1 a %1, o 0 para ajustar a la pantalla.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Iniciar en pantalla completa.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Jugar sin sonido esta vez (se conserva el ajuste de sonido).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Guardar los cuatro dibujos de la última partida como archivos PNG en DIR y salir, sin ventana.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Con --export-pictures: dibujar cada píxel como un bloque de N x N, de 1 a %1 (4 por defecto).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Jugar esta vez en el idioma CODE (se conserva el ajuste de idioma).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Jugar con pulsadores esta vez: &apos;one&apos; (el resaltado avanza solo, Espacio pulsa) o &apos;two&apos; (Espacio avanza, Intro pulsa).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Escriba «%1 --help» para saber más.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Argumento inesperado «%1»: el programa solo acepta opciones.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>La opción «--%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Valor «%1» incorrecto para --zoom: indique un número entero de 0 (ajustar a la pantalla) a %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Idioma «%1» desconocido para --lang: indique uno de estos: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Valor «%1» incorrecto para --scan: indique one o two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures necesita una carpeta.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale solo funciona con --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Valor «%1» incorrecto para --scale: indique un número entero de 1 a %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Con el Glorb Vrell armas y pintas tus propios dibujos. Tienes cuatro dibujos. Haz clic abajo en la ventana en el dibujo pequeño que quieras pintar.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>A la derecha hay cuatro fondos (arriba) y ocho objetos. Dos fondos son blancos y dos de colores al azar. Debajo, un interruptor muestra más fondos y objetos.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Al hacer clic en un fondo solo cambia el fondo, no los objetos del dibujo.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Por cada objeto aparece un icono pequeño debajo del dibujo. Haz clic en él para elegir el objeto y moverlo. A la izquierda hay tres botones para el objeto elegido...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Abajo hay 8 botones de color y, abajo a la izquierda, un botón para más colores. Haz clic en una zona del dibujo grande para llenarla con el color elegido.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>TRUCO: si mantienes Mayús al pintar, la zona toma un color al azar en vez del color elegido.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Instrucciones</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Sigue &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Voz: decir los colores y los dibujos</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Al hacer clic en un objeto aparece en el centro del dibujo. Desde ahí lo arrastras adonde quieras.
    TRUCO: con Mayús sale con colores al azar.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>El primer botón borra el objeto, el segundo lo voltea como en un espejo y el tercero lo hace la mitad de grande.
    TRUCO 1: con Mayús, el botón borra TODOS los objetos...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>TRUCO 2: con Ctrl, el botón quita los colores del objeto elegido.

TRUCO 3: con Mayús+Ctrl quita los colores de TODOS los objetos.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>¡Eso es todo! ¡A divertirse pintando!
Adultos: clic derecho en un dibujo pequeño (o Ctrl+S o Ctrl+P) para guardarlo o imprimirlo. «Acerca de...» abre la guía.</translation>
    </message>
</context>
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
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: instrucciones</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>¿Cerrar el juego sin guardarlo? Se perderá lo hecho desde la última vez que se guardó.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Este juego no se puede jugar en una pantalla en blanco y negro.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Este juego necesita al menos 256 colores. La pantalla muestra solo 16, así que los dibujos se verán peor. ¿Seguir de todos modos?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Pantalla: datos de imagen no válidos</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Se intentó ejecutar un script desconocido &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>¿De verdad quieres salir del juego?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>¡Lo sentimos! No encontramos el archivo necesario &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Error interno: puntero vacío</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>La partida guardada está dañada.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>La partida actual no está guardada. ¿De verdad quieres dejarla y cargar la partida elegida?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>¿Salir del juego?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>No se pudo guardar la partida.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>La partida guardada &quot;%s&quot; no se pudo leer y se deja como está.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>No se pudo guardar el dibujo de la partida.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>No se pudo cargar la partida guardada.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Se guardó como &quot;%s&quot;. Los dibujos empiezan de nuevo.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s tuvo un problema al iniciar: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>¿Quitar todos los colores del dibujo?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>¿Borrar todos los objetos del dibujo?</translation>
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
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>No se pudo guardar el dibujo.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir el dibujo.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Guardar el dibujo como imagen...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Imprimir el dibujo...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>La impresora no arrancó.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Guardar el dibujo como imagen</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Dibujo %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimir el dibujo</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Dibujo %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Dibujo 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Dibujo 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Dibujo 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Dibujo 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Partidas</translation>
    </message>
</context>
</TS>
