<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>W środku: pokoje i obrazki do malowania</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>W środku: trzydziestu dwóch przyjaciół</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>W środku: porady dla dużych i małych</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Więcej</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Pomysły dla całej rodziny, jedno kliknięcie:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell to kolorowanka dla małych dzieci.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Obrazki, pokoje i kod: zespół Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Poradnik dla rodziny</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Wpadnij do nas!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Dużo do zobaczenia!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell to kolorowanka dla małych dzieci. Można ułożyć cztery obrazki, każdy z jednego z ośmiu teł i do piętnastu przyjaciół.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Każde pole można wypełnić kolorem z pudełka farb; z Shift wychodzi kolor niespodzianka. Obiekty można przesuwać, odbijać i zmniejszać.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Gra zachowuje obrazki po zamknięciu i pokazuje je następnym razem; osiem miejsc zapisu mieści więcej.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Naciśnij F1 w oknie gry, aby zobaczyć instrukcję.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Język (od kolejnego startu):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Pokazuj przy starcie</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: O grze</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, kolorowanka dla małych dzieci.

Standardowe opcje Qt, takie jak -platform, -display, -style i -session, są przekazywane do Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Pokaż wersję programu i zakończ.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Rysuj każdy piksel gry jako blok N x N: od 1 do %1 albo 0, by dopasować do ekranu.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Uruchom na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Tym razem graj bez dźwięku (ustawienie dźwięku zostaje).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Zapisz cztery obrazki z ostatniej gry jako pliki PNG w DIR i zakończ, bez okna.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Z --export-pictures: rysuj każdy piksel jako blok N x N, od 1 do %1 (domyślnie 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Tym razem graj w języku CODE (ustawienie języka zostaje).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Tym razem graj przełącznikami: &apos;one&apos; (podświetlenie przesuwa się samo, Spacja naciska) lub &apos;two&apos; (Spacja przesuwa, Enter naciska).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Wpisz „%1 --help”, aby dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Nieoczekiwany argument „%1”: program przyjmuje tylko opcje.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>Opcja „--%1” została podana dwa razy.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Błędna wartość „%1” dla --zoom: podaj liczbę całkowitą od 0 (dopasuj do ekranu) do %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Nieznany język „%1” dla --lang: podaj jeden z tych: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Błędna wartość „%1” dla --scan: podaj one lub two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures potrzebuje folderu.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale działa tylko z --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Błędna wartość „%1” dla --scale: podaj liczbę całkowitą od 1 do %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>W Glorb Vrell układasz i malujesz własne obrazki. Masz cztery obrazki. Kliknij na dole okna mały obrazek, który chcesz malować.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Po prawej są cztery tła (u góry) i osiem obiektów. Dwa tła są białe, dwa w losowych kolorach. Pod nimi suwak pokazuje kolejne tła i obiekty.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Kliknięcie tła zmienia tylko tło, a nie obiekty na obrazku.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Dla każdego obiektu pod obrazkiem pojawia się mała ikonka. Kliknij ją, aby wybrać obiekt i go przesunąć. Na lewo od ikonek są trzy przyciski dla wybranego obiektu...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Na dole jest 8 przycisków z kolorami, a w lewym dolnym rogu przycisk z kolejnymi kolorami. Kliknij pole na dużym obrazku, aby wypełnić je wybranym kolorem.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>RADA: jeśli przytrzymasz Shift podczas malowania, pole dostanie losowy kolor zamiast wybranego.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Instrukcja</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Wstecz</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Głos: mów nazwy kolorów i obrazków</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Kliknięcie obiektu stawia go na środku obrazka. Potem przeciągasz go, gdzie chcesz.
    RADA: z Shift obiekt ma losowe kolory.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Pierwszy przycisk usuwa obiekt, drugi robi jego lustrzane odbicie, trzeci zmniejsza go o połowę.
    RADA 1: z Shift przycisk usuwa WSZYSTKIE obiekty...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>RADA 2: z Ctrl przycisk zdejmuje kolory z wybranego obiektu.

RADA 3: z Shift+Ctrl zdejmuje kolory ze WSZYSTKICH obiektów.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>To już wszystko! Miłej zabawy!
Dorośli: prawy klik na małym obrazku (lub Ctrl+S albo Ctrl+P) zapisuje go lub drukuje. „O grze...” otwiera poradnik.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>żółty</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>różowy</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>jaskrawy czerwony</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>jaskrawy pomarańczowy</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>jaskrawy żółty</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>jaskrawy zielony</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>ciemnoniebieski</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>jaskrawy fioletowy</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>jaskrawy różowy</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>łąka</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>farma</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>zamek</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>wioska</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>plaża</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>pod morzem</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>kosmos</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>biwak</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>kot</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>króliczek</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>krowa</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>świnka</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>kura</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>pies</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>owca</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>koń</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>smok</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>korona</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>kareta</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>jednorożec</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>pantofelek</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>żaba</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>skrzynia skarbów</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>księżniczka</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>ośmiornica</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>ryba</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>krab</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>wieloryb</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>żółw</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>łódź podwodna</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>konik morski</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>rozgwiazda</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>gwiazda</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronauta</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>rakieta</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>latający talerz</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planeta</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>kosmita</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>gumka</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>lustro</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>mały i duży</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>jaskrawe kolory</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>wstecz</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>więcej</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>gry</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>obrazek pierwszy</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>obrazek drugi</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>obrazek trzeci</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>obrazek czwarty</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>cofnij</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>ponów</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>o grze</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>start</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>gra pierwsza</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>gra druga</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>gra trzecia</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>gra czwarta</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>gra piąta</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>gra szósta</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>gra siódma</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>gra ósma</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>zapisz tę grę</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>zakończ grę</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>wróć do obrazka</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>anuluj</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: instrukcja</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O grze...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Zamknąć grę bez zapisu? To, co zrobiono od ostatniego zapisu, przepadnie.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>W tę grę nie można grać na ekranie czarno-białym.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Ta gra potrzebuje co najmniej 256 kolorów. Ekran pokazuje tylko 16, więc obrazki będą wyglądać gorzej. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Wyświetlanie: błędne dane obrazu</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Próba uruchomienia nieznanego skryptu „%s”</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Czy na pewno chcesz wyjść z gry?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Przepraszamy! Nie ma potrzebnego pliku „%s”.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Błąd wewnętrzny: pusty wskaźnik</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Zapisana gra jest uszkodzona.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Bieżąca gra nie jest zapisana. Czy na pewno ją porzucić i wczytać wybraną grę?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Wyjść z gry?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Nie udało się zapisać gry.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Zapisanej gry „%s” nie dało się odczytać i zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Nie udało się zachować obrazka zapisanej gry.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Nie udało się wczytać zapisanej gry.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Zachowano ją jako „%s”. Obrazki zaczynają się od nowa.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s napotkał problem przy starcie: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Usunąć wszystkie kolory z obrazka?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Usunąć wszystkie obiekty z obrazka?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>GRY</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>WYBIERZ GRĘ DO OTWARCIA LUB ZAPISZ TĘ</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>WSZYSTKO PEŁNE! WYBIERZ GRĘ DO ZAMIANY</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>PUSTE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>WRÓĆ</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>DO OBRAZKA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>GRĘ</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>ZAPISZ GRĘ</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>KLIKNIJ GDZIEKOLWIEK, ABY ZACZĄĆ</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Nie udało się zapisać obrazka.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie udało się wydrukować obrazka.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Zapisz obrazek jako plik...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Drukuj obrazek...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>Drukarka nie ruszyła.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Zapisz obrazek jako plik</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Obrazek %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Drukuj obrazek</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Obrazek %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Obrazek 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Obrazek 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Obrazek 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Obrazek 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Gry</translation>
    </message>
</context>
</TS>
