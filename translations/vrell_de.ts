<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Drinnen: Räume und Bilder zum Malen</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Drinnen: zweiunddreißig Freunde zum Ausmalen</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Drinnen: Tipps für Große und Kleine</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Mehr</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Ideen für die ganze Familie, ein Klick:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell ist zum Ausmalen für kleine Kinder.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Bilder, Räume und Code: das Vrell-Team</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Das Handbuch für Familien</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Komm vorbei!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Viel zu entdecken!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell ist ein Malspiel für kleine Kinder. Es gibt vier Bilder zum Bauen, jedes aus einem von acht Hintergründen und bis zu fünfzehn Freunden.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Jede Fläche lässt sich mit einer Farbe aus dem Malkasten füllen; mit Umschalt gibt es eine Überraschungsfarbe. Figuren kann man ziehen, spiegeln und verkleinern.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Das Spiel behält die Bilder beim Schließen und zeigt sie beim nächsten Mal wieder; acht Speicherplätze fassen noch mehr.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Drücke F1 im Spielfenster für die Anleitung.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Sprache (ab dem nächsten Start):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Über das Spiel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, ein Malspiel für kleine Kinder.

Die Standardoptionen von Qt, etwa -platform, -display, -style und -session, werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Jeden Bildpunkt des Spiels als N x N-Block zeichnen: 1 bis %1, oder 0 passend zum Bildschirm.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Im Vollbild starten.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Diesmal ohne Ton spielen (die Toneinstellung bleibt).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Die vier Bilder des letzten Spiels als PNG-Dateien in DIR schreiben und beenden, ohne Fenster.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Mit --export-pictures: jeden Bildpunkt als N x N-Block zeichnen, 1 bis %1 (Standard 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Diesmal in der Sprache CODE spielen (die Spracheinstellung bleibt).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Mit Schaltern spielen, nur diesmal: &apos;one&apos; (die Markierung wandert von selbst, Leertaste drückt) oder &apos;two&apos; (Leertaste wandert, Eingabetaste drückt).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mit „%1 --help“ erfahren Sie mehr.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Unerwartetes Argument „%1“; das Programm nimmt nur Optionen.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>Die Option „--%1“ ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Ungültiger Wert „%1“ für --zoom: Geben Sie eine ganze Zahl von 0 (an den Bildschirm anpassen) bis %2 an.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Unbekannte Sprache „%1“ für --lang: Geben Sie eine davon an: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Ungültiger Wert „%1“ für --scan: Geben Sie one oder two an.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale geht nur zusammen mit --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Ungültiger Wert „%1“ für --scale: Geben Sie eine ganze Zahl von 1 bis %2 an.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Mit dem Glorb Vrell baust und malst du deine eigenen Bilder. Du hast vier Bilder. Klicke unten im Spielfenster auf das kleine Bild, an dem du malen willst.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Rechts sind vier Hintergründe (oben) und acht Figuren. Zwei Hintergründe sind weiß, zwei bunt gemischt. Darunter wählt ein Schieber weitere Hintergründe und Figuren.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Ein Klick auf einen Hintergrund ändert nur den Hintergrund, nicht die Figuren im Bild.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Für jede neue Figur erscheint unter dem Bild ein kleines Zeichen. Klicke darauf, um die Figur auszuwählen und zu verschieben. Links davon sind drei Knöpfe für die gewählte Figur ...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Unten sind 8 Farbknöpfe und links unten ein Knopf für weitere Farben. Klicke auf eine Fläche im großen Bild, um sie mit der gewählten Farbe zu füllen.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>TIPP: Hältst du beim Malen die Umschalttaste, bekommt die Fläche eine Zufallsfarbe statt der gewählten Farbe.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Anleitung</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Stimme: Farben und Bilder laut sagen</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Ein Klick auf eine Figur setzt sie in die Bildmitte. Von dort ziehst du sie, wohin du willst.
    TIPP: Mit der Umschalttaste kommt die Figur bunt statt weiß.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Der erste Knopf löscht die Figur, der zweite spiegelt sie, der dritte macht sie halb so groß.
    TIPP 1: Mit der Umschalttaste löscht der Löschknopf ALLE Figuren ...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>TIPP 2: Mit Strg nimmt der Löschknopf die Farben von der gewählten Figur.

TIPP 3: Mit Umschalt+Strg nimmt er die Farben von ALLEN Figuren.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>Das ist schon alles! Viel Spaß beim Malen!
Für Erwachsene: Rechtsklick auf ein kleines Bild (oder Strg+S bzw. Strg+P im Bild) speichert oder druckt es. Über... öffnet das Handbuch.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>lila</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>braun</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>knallrot</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>knallorange</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>knallgelb</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>knallgrün</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>knalllila</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>knallpink</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>Wiese</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>Bauernhof</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>Burg</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>Dorf</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>Strand</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>unter dem Meer</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>Weltraum</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>Zelten</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>Katze</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>Hase</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>Kuh</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>Schwein</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>Huhn</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>Hund</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>Schaf</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>Drache</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>Krone</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>Kutsche</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>Pantoffel</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>Schatztruhe</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>Prinzessin</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>Krake</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>Wal</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>Seepferdchen</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>Seestern</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>Mond</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>Astronaut</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>fliegende Untertasse</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>Planet</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>Außerirdischer</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>klein und groß</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>leuchtende Farben</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>zurück</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>mehr</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>Bild eins</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>Bild zwei</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>Bild drei</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>Bild vier</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>rückgängig</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>wiederholen</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>über das Spiel</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>Spiel eins</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>Spiel zwei</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>Spiel drei</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>Spiel vier</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>Spiel fünf</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>Spiel sechs</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>Spiel sieben</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>Spiel acht</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>dieses Spiel speichern</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>zurück zum Bild</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: Anleitung</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Das Spiel ohne Speichern schließen? Was seit dem letzten Speichern gemacht wurde, geht verloren.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Dieses Spiel läuft nicht auf einem Schwarz-Weiß-Bildschirm.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dieses Spiel braucht mindestens 256 Farben. Der Bildschirm zeigt nur 16 Farben, daher sehen die Bilder schlechter aus. Trotzdem weiter?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Anzeige: ungültige Bilddaten</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Unbekanntes Skript &quot;%s&quot; sollte laufen</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Möchtest du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Entschuldigung! Die nötige Datei &quot;%s&quot; fehlt.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Interner Fehler: leerer Zeiger</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Das gespeicherte Spiel ist beschädigt.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Das aktuelle Spiel ist nicht gespeichert. Willst du es wirklich verlassen und das gewählte Spiel laden?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Spiel beenden?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Das gespeicherte Spiel &quot;%s&quot; war nicht lesbar und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Das Bild des gespeicherten Spiels konnte nicht behalten werden.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Das gespeicherte Spiel konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Es wurde als &quot;%s&quot; aufgehoben. Die Bilder fangen neu an.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s hatte beim Start ein Problem: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Alle Farben im Bild entfernen?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Alle Figuren im Bild löschen?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>SPIELE</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>WÄHLE EIN SPIEL ZUM LADEN ODER SPEICHERN</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ALLES VOLL! WELCHES SPIEL ERSETZEN?</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>LEER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ZUM BILD</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DES SPIELS</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SPIEL SPEICHERN</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLICKE IRGENDWOHIN, UM ZU BEGINNEN</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Bild als Bilddatei speichern...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Bild drucken...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>Der Drucker ist nicht angelaufen.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Bild als Bilddatei speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Bild %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Bild 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Bild 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Bild 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Bild 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Spiele</translation>
    </message>
</context>
</TS>
