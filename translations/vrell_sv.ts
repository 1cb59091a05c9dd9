<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Inuti: rum och bilder att måla</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Inuti: trettiotvå vänner att färglägga</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Inuti: tips för stora och små</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Mer</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Idéer för hela familjen, ett klick bort:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell är gjort för små barn att måla i.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Bilder, rum och kod: Vrell-teamet</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Handboken för familjen</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Kom och hälsa på!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Mycket att se!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell är ett målarspel för små barn. Det finns fyra bilder att bygga, var och en av en av åtta bakgrunder och upp till femton vänner.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Varje yta kan fyllas med en färg ur färglådan; håll ned Skift för en överraskningsfärg. Figurer kan dras, spegelvändas och krympas.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Spelet sparar bilderna när det stängs och visar dem igen nästa gång, och åtta sparplatser rymmer fler.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Tryck på F1 i spelet för instruktionerna.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Språk (från nästa start):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Systemets språk</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Visa vid start</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Om spelet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, ett målarspel för små barn.

Qt:s standardflaggor, som -platform, -display, -style och -session, skickas vidare till Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Visa programmets version och avsluta.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Rita varje pixel i spelet som ett block på N x N: 1 till %1, eller 0 för att fylla skärmen.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Starta i helskärm.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Spela utan ljud den här gången (ljudinställningen behålls).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Skriv det senaste spelets fyra bilder som PNG-filer i DIR och avsluta, utan fönster.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Med --export-pictures: rita varje pixel som ett block på N x N, 1 till %1 (standard 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Spela på språket CODE den här gången (språkinställningen behålls).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Spela med kontakter den här gången: &apos;one&apos; (markeringen flyttar sig själv, Blanksteg trycker) eller &apos;two&apos; (Blanksteg flyttar, Retur trycker).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Skriv ”%1 --help” för att få veta mer.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ett värde saknas efter ”%1”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Oväntat argument ”%1”: programmet tar bara emot flaggor.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>Flaggan ”--%1” är angiven två gånger.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Felaktigt värde ”%1” för --zoom: ange ett heltal från 0 (anpassa till skärmen) till %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Okänt språk ”%1” för --lang: ange ett av dessa: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Felaktigt värde ”%1” för --scan: ange one eller two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures behöver en mapp.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale fungerar bara med --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Felaktigt värde ”%1” för --scale: ange ett heltal från 1 till %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Med Glorb Vrell bygger och målar du dina egna bilder. Du har fyra bilder. Klicka längst ned i fönstret på den lilla bild du vill måla.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Till höger finns fyra bakgrunder (överst) och åtta figurer. Två bakgrunder är vita, två har slumpade färger. Under dem väljer en skjutknapp fler bakgrunder och figurer.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Ett klick på en bakgrund byter bara bakgrunden, inte figurerna i bilden.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>För varje figur syns en liten ikon under bilden. Klicka på den för att välja figuren och flytta den. Till vänster finns tre knappar för den valda figuren...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Längst ned finns 8 färgknappar och nere till vänster en knapp för fler färger. Klicka på en yta i den stora bilden för att fylla den med den valda färgen.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>TIPS: håller du ned Skift när du målar får ytan en slumpad färg i stället för den valda.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Instruktioner</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Bakåt</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Framåt &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Röst: säg färgernas och bildernas namn</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Ett klick på en figur sätter den mitt i bilden. Sedan drar du den vart du vill.
    TIPS: med Skift får den slumpade färger.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Första knappen tar bort figuren, den andra spegelvänder den, den tredje gör den hälften så stor.
    TIPS 1: med Skift tar knappen bort ALLA figurer...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>TIPS 2: med Ctrl tar knappen bort färgerna från den valda figuren.

TIPS 3: med Skift+Ctrl tar den bort färgerna från ALLA figurer.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>Det var allt! Ha kul och måla!
Vuxna: högerklicka på en liten bild (eller Ctrl+S eller Ctrl+P) för att spara eller skriva ut den. Om... öppnar handboken.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>röd</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>gul</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>grön</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>blå</translation>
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
        <translation>brun</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>klarröd</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>klarorange</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>klargul</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>klargrön</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>ljusblå</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>mörkblå</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>klarlila</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>klarrosa</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>äng</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>bondgård</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>slott</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>by</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>strand</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>under havet</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>rymden</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>camping</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>katt</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>kanin</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>ko</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>gris</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>höna</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>hund</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>får</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>häst</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>drake</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>krona</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>vagn</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>enhörning</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>toffel</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>groda</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>skattkista</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>prinsessa</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>bläckfisk</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>fisk</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>krabba</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>val</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>sköldpadda</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>ubåt</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>sjöhäst</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>sjöstjärna</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>stjärna</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>måne</translation>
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
        <translation>flygande tefat</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planet</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>utomjording</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>suddgummi</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>spegel</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>liten och stor</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>klara färger</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>tillbaka</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>mer</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>spel</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>bild ett</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>bild två</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>bild tre</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>bild fyra</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>ångra</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>gör om</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>om spelet</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>starta</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>spel ett</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>spel två</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>spel tre</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>spel fyra</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>spel fem</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>spel sex</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>spel sju</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>spel åtta</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>spara det här spelet</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>avsluta spelet</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>tillbaka till bilden</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>avbryt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: instruktioner</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Stänga spelet utan att spara? Det som gjorts sedan det sparades sist går förlorat.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Det här spelet kan inte spelas på en svartvit skärm.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Spelet behöver minst 256 färger. Skärmen visar bara 16, så bilderna ser sämre ut. Fortsätta ändå?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Visning: ogiltiga bilddata</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Försök att köra ett okänt skript &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Vill du verkligen avsluta spelet?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Förlåt! Den nödvändiga filen &quot;%s&quot; saknas.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Internt fel: tom pekare</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Det sparade spelet är skadat.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Det pågående spelet är inte sparat. Vill du verkligen lämna det och ladda det valda spelet?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Avsluta spelet?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Spelet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Det sparade spelet &quot;%s&quot; kunde inte läsas och lämnas som det är.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Bilden av det sparade spelet kunde inte behållas.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Det sparade spelet kunde inte laddas.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Det har sparats som &quot;%s&quot;. Bilderna börjar om från början.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s fick ett problem vid start: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Ta bort alla färger i bilden?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Ta bort alla figurer i bilden?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>SPEL</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>VÄLJ ETT SPEL ATT ÖPPNA ELLER SPARA DETTA</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ALLT ÄR FULLT! VÄLJ ETT SPEL ATT BYTA UT</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>TOM</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>TILL BILDEN</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>AVSLUTA</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>SPELET</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>SPARA SPELET</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLICKA VAR SOM HELST FÖR ATT BÖRJA</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Bilden kunde inte sparas.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Bilden kunde inte skrivas ut.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Spara bilden som bildfil...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Skriv ut bilden...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>Skrivaren startade inte.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Spara bilden som bildfil</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-bilder (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Skriv ut bilden</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Spel</translation>
    </message>
</context>
</TS>
