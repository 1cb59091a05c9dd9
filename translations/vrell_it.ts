<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Dentro: stanze e disegni da colorare</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Dentro: trentadue amici da colorare</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Dentro: consigli per grandi e piccoli</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Altro</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Idee per tutta la famiglia, a un clic:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell è fatto per far colorare i bambini.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Disegni, stanze e codice: team Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>La guida per la famiglia</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Vieni a trovarci!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tanto da vedere!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell è un gioco da colorare per bambini piccoli. Ci sono quattro disegni da comporre, ognuno con uno di otto sfondi e fino a quindici amici.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Ogni zona si riempie con un colore della scatola; con Maiusc esce un colore a sorpresa. Gli oggetti si possono spostare, capovolgere e rimpicciolire.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Il gioco conserva i disegni alla chiusura e li mostra la volta dopo; otto spazi ne tengono altri.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Premi F1 nel gioco per le istruzioni.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Lingua (dal prossimo avvio):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Mostra all&apos;avvio</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Informazioni</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, un gioco da colorare per bambini piccoli.

Le opzioni standard di Qt, come -platform, -display, -style e -session, sono passate a Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esci.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostra la versione del programma ed esci.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Disegna ogni pixel del gioco come un blocco N x N: da 1 a %1, o 0 per adattarlo allo schermo.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Avvia a schermo intero.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Gioca senza suono questa volta (l&apos;impostazione del suono resta).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Scrivi i quattro disegni dell&apos;ultima partita come file PNG in DIR ed esci, senza finestra.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Con --export-pictures: disegna ogni pixel come un blocco N x N, da 1 a %1 (predefinito 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Gioca questa volta nella lingua CODE (l&apos;impostazione della lingua resta).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Gioca con i sensori questa volta: &apos;one&apos; (l&apos;evidenziazione avanza da sola, Spazio preme) o &apos;two&apos; (Spazio avanza, Invio preme).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Scrivi «%1 --help» per saperne di più.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Argomento inatteso «%1»: il programma accetta solo opzioni.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>L’opzione «--%1» è data due volte.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Valore «%1» non valido per --zoom: indica un numero intero da 0 (adatta allo schermo) a %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Lingua «%1» sconosciuta per --lang: indica uno di questi: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Valore «%1» non valido per --scan: indica one o two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures ha bisogno di una cartella.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale funziona solo con --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Valore «%1» non valido per --scale: indica un numero intero da 1 a %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Con il Glorb Vrell componi e colori i tuoi disegni. Hai quattro disegni. Fai clic in basso nella finestra sul disegno piccolo che vuoi colorare.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>A destra ci sono quattro sfondi (in alto) e otto oggetti. Due sfondi sono bianchi, due a colori casuali. Sotto, un cursore mostra altri sfondi e oggetti.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Un clic su uno sfondo cambia solo lo sfondo, non gli oggetti nel disegno.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Per ogni oggetto compare una piccola icona sotto il disegno. Fai clic sull&apos;icona per scegliere l&apos;oggetto e spostarlo. A sinistra ci sono tre pulsanti per l&apos;oggetto scelto...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>In basso ci sono 8 pulsanti colore e, in basso a sinistra, un pulsante per altri colori. Fai clic su una zona del disegno grande per riempirla col colore scelto.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>TRUCCO: se tieni premuto Maiusc mentre colori, la zona prende un colore a caso invece di quello scelto.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Istruzioni</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Torna</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Voce: dire i colori e i disegni</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Un clic su un oggetto lo mette al centro del disegno. Da lì lo trascini dove vuoi.
    TRUCCO: con Maiusc arriva con colori a caso.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Il primo pulsante cancella l&apos;oggetto, il secondo lo capovolge come allo specchio, il terzo lo rimpicciolisce della metà.
    TRUCCO 1: con Maiusc cancella TUTTI gli oggetti...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>TRUCCO 2: con Ctrl il pulsante toglie i colori dall&apos;oggetto scelto.

TRUCCO 3: con Maiusc+Ctrl toglie i colori da TUTTI gli oggetti.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>È tutto! Divertiti a colorare!
Adulti: clic destro su un disegno piccolo (o Ctrl+S o Ctrl+P) per salvarlo o stamparlo. «Informazioni...» apre la guida.</translation>
    </message>
</context>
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
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: istruzioni</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Chiudere il gioco senza salvarlo? Quello che è stato fatto dall&apos;ultimo salvataggio andrà perso.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Questo gioco non funziona su uno schermo in bianco e nero.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Questo gioco richiede almeno 256 colori. Lo schermo ne mostra solo 16, quindi le immagini appariranno peggio. Continuare comunque?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Visualizzazione: dati immagine non validi</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Tentativo di eseguire uno script sconosciuto &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Vuoi davvero uscire dal gioco?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Spiacenti! Non troviamo il file necessario &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Errore interno: puntatore vuoto</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>La partita salvata è danneggiata.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>La partita attuale non è salvata. Vuoi davvero lasciarla e caricare la partita scelta?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Uscire dal gioco?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Non è stato possibile salvare la partita.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>La partita salvata &quot;%s&quot; non si è potuta leggere e resta com&apos;è.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Non è stato possibile tenere l&apos;immagine della partita salvata.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Non è stato possibile caricare la partita salvata.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>È stata conservata come &quot;%s&quot;. I disegni ricominciano da capo.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s ha avuto un problema all&apos;avvio: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Togliere tutti i colori dal disegno?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Cancellare tutti gli oggetti dal disegno?</translation>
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
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Non è stato possibile salvare il disegno.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Non è stato possibile stampare il disegno.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Salva il disegno come immagine...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Stampa il disegno...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>La stampante non è partita.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Salva il disegno come immagine</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Disegno %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Stampa il disegno</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Disegno %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Disegno 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Disegno 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Disegno 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Disegno 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Partite</translation>
    </message>
</context>
</TS>
