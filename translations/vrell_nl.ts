<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Binnen: kamers en tekeningen om te kleuren</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Binnen: tweeëndertig vriendjes om te kleuren</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Binnen: tips voor groot en klein</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Meer</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Ideeën voor het hele gezin, één klik:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell is gemaakt om door kinderen te kleuren.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Tekeningen, kamers en code: team Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>De gids voor het gezin</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Kom langs!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Veel te zien!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell is een kleurspel voor jonge kinderen. Je maakt vier tekeningen, elk met een van acht achtergronden en tot vijftien vriendjes.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Elk vlak kun je vullen met een kleur uit de verfdoos; met Shift krijg je een verrassingskleur. Figuren kun je slepen, spiegelen en kleiner maken.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Het spel bewaart de tekeningen bij het sluiten en toont ze de volgende keer weer; acht plekken bewaren er meer.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Druk op F1 in het spel voor de uitleg.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Taal (vanaf de volgende start):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Taal van het systeem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Tonen bij het starten</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Over</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, een kleurspel voor jonge kinderen.

De standaardopties van Qt, zoals -platform, -display, -style en -session, gaan door naar Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>De versie van het programma tonen en stoppen.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Elke pixel van het spel tekenen als blok van N x N: 1 tot %1, of 0 om het scherm te vullen.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Starten op volledig scherm.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Deze keer zonder geluid spelen (de geluidsinstelling blijft).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>De vier tekeningen van het laatste spel als PNG-bestanden in DIR schrijven en stoppen, zonder venster.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Met --export-pictures: elke pixel tekenen als blok van N x N, 1 tot %1 (standaard 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Deze keer spelen in de taal CODE (de taalinstelling blijft).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Deze keer met schakelaars spelen: &apos;one&apos; (de markering stapt vanzelf, Spatie drukt) of &apos;two&apos; (Spatie stapt, Enter drukt).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Typ ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Er ontbreekt een waarde na ‘%1’.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Onverwacht argument ‘%1’: het programma neemt alleen opties.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>De optie ‘--%1’ is twee keer gegeven.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Ongeldige waarde ‘%1’ voor --zoom: geef een heel getal van 0 (passend op het scherm) tot %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Onbekende taal ‘%1’ voor --lang: geef een van deze: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Ongeldige waarde ‘%1’ voor --scan: geef one of two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures heeft een map nodig.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale werkt alleen met --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Ongeldige waarde ‘%1’ voor --scale: geef een heel getal van 1 tot %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Met de Glorb Vrell maak en kleur je je eigen tekeningen. Je hebt vier tekeningen. Klik onderaan het venster op de kleine tekening die je wilt kleuren.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Rechts staan vier achtergronden (boven) en acht figuren. Twee achtergronden zijn wit, twee willekeurig gekleurd. Daaronder kiest een schuifje meer achtergronden en figuren.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Een klik op een achtergrond verandert alleen de achtergrond, niet de figuren in de tekening.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Bij elke figuur verschijnt een klein icoontje onder de tekening. Klik erop om de figuur te kiezen en te verplaatsen. Links ervan staan drie knoppen voor de gekozen figuur...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Onderaan staan 8 kleurknoppen en linksonder een knop voor meer kleuren. Klik op een vlak in de grote tekening om het te vullen met de gekozen kleur.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>TIP: houd je Shift ingedrukt tijdens het kleuren, dan krijgt het vlak een willekeurige kleur in plaats van de gekozen kleur.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Uitleg</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Terug</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Verder &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Stem: kleuren en tekeningen noemen</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Een klik op een figuur zet die midden in de tekening. Daarna sleep je hem waarheen je wilt.
    TIP: met Shift krijgt hij willekeurige kleuren.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>De eerste knop wist de figuur, de tweede spiegelt hem, de derde maakt hem half zo groot.
    TIP 1: met Shift wist de knop ALLE figuren...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>TIP 2: met Ctrl haalt de knop de kleuren van de gekozen figuur.

TIP 3: met Shift+Ctrl haalt hij de kleuren van ALLE figuren.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>Dat is alles! Veel kleurplezier!
Volwassenen: klik rechts op een kleine tekening (of Ctrl+S of Ctrl+P) om hem op te slaan of te printen. Over... opent de gids.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>rood</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>oranje</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>geel</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>groen</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>blauw</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>paars</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>roze</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>bruin</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>felrood</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>feloranje</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>felgeel</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>felpaars</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>felroze</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>weide</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>boerderij</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>kasteel</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>dorp</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>strand</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>onder de zee</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>ruimte</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>kamperen</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>kat</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>konijntje</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>koe</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>varken</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>kip</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>hond</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>schaap</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>paard</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>draak</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>kroon</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>koets</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>eenhoorn</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>pantoffel</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>kikker</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>schatkist</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>prinses</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>octopus</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>vis</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>krab</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>walvis</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>schildpad</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>onderzeeër</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>zeepaardje</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>zeester</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>ster</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>maan</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronaut</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>raket</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>vliegende schotel</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planeet</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>buitenaards wezen</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>gum</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>spiegel</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>klein en groot</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>felle kleuren</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>terug</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>meer</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>spellen</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>tekening één</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>tekening twee</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>tekening drie</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>tekening vier</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>ongedaan maken</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>opnieuw</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>over het spel</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>beginnen</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>spel één</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>spel twee</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>spel drie</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>spel vier</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>spel vijf</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>spel zes</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>spel zeven</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>spel acht</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>dit spel bewaren</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>stoppen met het spel</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>terug naar de tekening</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>annuleren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: uitleg</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Het spel sluiten zonder op te slaan? Wat sinds de laatste keer opslaan is gedaan, gaat verloren.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Dit spel kan niet op een zwart-witscherm worden gespeeld.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Dit spel heeft minstens 256 kleuren nodig. Het scherm toont er maar 16, dus de plaatjes zien er minder mooi uit. Toch doorgaan?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Weergave: ongeldige beeldgegevens</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Poging om een onbekend script &quot;%s&quot; uit te voeren</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Wil je echt stoppen met het spel?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Sorry! Het nodige bestand &quot;%s&quot; is niet gevonden.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Interne fout: lege pointer</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Het opgeslagen spel is beschadigd.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Het huidige spel is niet opgeslagen. Wil je het echt verlaten en het gekozen spel laden?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Spel stoppen?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Het spel kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Het opgeslagen spel &quot;%s&quot; kon niet worden gelezen en blijft zoals het is.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Het plaatje van het opgeslagen spel kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Het opgeslagen spel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Het is bewaard als &quot;%s&quot;. De tekeningen beginnen opnieuw.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s had een probleem bij het starten: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Alle kleuren uit de tekening halen?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Alle figuren uit de tekening wissen?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>SPELLEN</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>KIES EEN SPEL OM TE OPENEN OF BEWAAR DIT</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ALLES VOL! KIES EEN SPEL OM TE VERVANGEN</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>LEEG</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ANNULEREN</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>TERUG</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>NAAR DE TEKENING</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>STOPPEN</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>MET HET SPEL</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SPEL BEWAREN</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLIK ERGENS OM TE BEGINNEN</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>De tekening kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>De tekening kon niet worden geprint.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Tekening opslaan als afbeelding...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Tekening printen...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>De printer is niet gestart.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Tekening opslaan als afbeelding</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Tekening %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Tekening printen</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Tekening %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Tekening 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Tekening 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Tekening 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Tekening 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Spellen</translation>
    </message>
</context>
</TS>
