<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>İçinde: odalar ve boyanacak resimler</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>İçinde: boyanacak otuz iki arkadaş</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>İçinde: büyükler ve çocuklar için ipuçları</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Daha fazla</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Tüm aile için fikirler, bir tık uzakta:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell küçük çocukların boyaması içindir.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Resimler, odalar ve kod: Vrell ekibi</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Aile için kılavuz</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Bize uğra!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Çok şey var!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell küçük çocuklar için bir boyama oyunudur. Her biri sekiz arka plandan biri ve en çok on beş arkadaşla kurulan dört resim vardır.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Her alan boya kutusundan bir renkle doldurulabilir; sürpriz renk için Shift&apos;e basılı tutun. Nesneler sürüklenebilir, çevrilebilir ve küçültülebilir.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Oyun kapanırken resimleri saklar ve bir dahaki sefere yine gösterir; sekiz kayıt yeri daha fazlasını tutar.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Talimatlar için oyunda F1&apos;e basın.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Dil (bir sonraki açılışta):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sistemin dili</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Açılışta göster</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Hakkında</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, küçük çocuklar için bir boyama oyunu.

-platform, -display, -style ve -session gibi standart Qt seçenekleri Qt&apos;ye iletilir.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Programın sürümünü göster ve çık.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Oyunun her pikselini N x N blok olarak çiz: 1 ile %1 arası, ya da ekrana sığdırmak için 0.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Tam ekranda başlat.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Bu sefer sessiz oyna (ses ayarı korunur).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Son oyunun dört resmini PNG dosyaları olarak DIR içine yaz ve pencere açmadan çık.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>--export-pictures ile: her pikseli N x N blok olarak çiz, 1 ile %1 arası (varsayılan 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Bu sefer CODE dilinde oyna (dil ayarı korunur).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Bu sefer anahtarlarla oyna: &apos;one&apos; (vurgu kendi ilerler, Boşluk basar) ya da &apos;two&apos; (Boşluk ilerletir, Enter basar).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazlası için “%1 --help” yazın.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1” sonrasında bir değer eksik.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Beklenmeyen bağımsız değişken “%1”: program yalnızca seçenek alır.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>“--%1” seçeneği iki kez verildi.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>--zoom için geçersiz değer “%1”: 0 (ekrana sığdır) ile %2 arasında bir tam sayı verin.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>--lang için bilinmeyen dil “%1”: şunlardan birini verin: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>--scan için geçersiz değer “%1”: one ya da two verin.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures bir klasör ister.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale yalnızca --export-pictures ile çalışır.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>--scale için geçersiz değer “%1”: 1 ile %2 arasında bir tam sayı verin.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Glorb Vrell ile kendi resimlerini kurup boyarsın. Dört resmin var. Boyamak istediğin küçük resme pencerenin altında tıkla.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Sağda dört arka plan (üstte) ve sekiz nesne var. İki arka plan düz, ikisi rastgele renkli. Altlarındaki kaydırıcı başka arka planlar ve nesneler seçer.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Bir arka plana tıklamak yalnızca arka planı değiştirir, resimdeki nesneleri değil.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Her nesne için resmin altında küçük bir simge çıkar. Nesneyi seçip taşımak için simgeye tıkla. Simgelerin solunda seçili nesne için üç düğme var...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Altta 8 renk düğmesi ve sol altta başka renkler için bir düğme var. Büyük resimde bir alana tıklayıp onu seçili renkle doldur.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>İPUCU: Boyarken Shift&apos;e basılı tutarsan alan seçili renk yerine rastgele bir renk alır.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Talimatlar</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Geri</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>İleri &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Ses: renklerin ve resimlerin adını söyle</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Bir nesneye tıklamak onu resmin ortasına koyar. Oradan istediğin yere sürükleyebilirsin.
    İPUCU: Shift&apos;e basarsan rastgele renkli gelir.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>İlk düğme nesneyi siler, ikincisi aynadaki gibi çevirir, üçüncüsü yarı boyuta küçültür.
    İPUCU 1: Shift ile silme düğmesi TÜM nesneleri siler...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>İPUCU 2: Ctrl ile silme düğmesi seçili nesnenin renklerini kaldırır.

İPUCU 3: Shift+Ctrl ile TÜM nesnelerin renklerini kaldırır.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>Hepsi bu kadar! Boyamanın tadını çıkar!
Büyükler: küçük bir resme sağ tıklayın (ya da Ctrl+S veya Ctrl+P) ve kaydedin ya da yazdırın. Hakkında... kılavuzu açar.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>sarı</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>mavi</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>mor</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>pembe</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>kahverengi</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>parlak kırmızı</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>parlak turuncu</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>parlak sarı</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>parlak yeşil</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>açık mavi</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>koyu mavi</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>parlak mor</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>parlak pembe</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>çayır</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>çiftlik</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>şato</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>köy</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>plaj</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>deniz altı</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>uzay</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>kamp</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>kedi</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>tavşan</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>inek</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>domuz</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>tavuk</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>köpek</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>koyun</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>at</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>ejderha</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>taç</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>fayton</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>tek boynuzlu at</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>terlik</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>kurbağa</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>hazine sandığı</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>prenses</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>ahtapot</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>balık</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>yengeç</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>balina</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>kaplumbağa</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>denizaltı</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>denizatı</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>deniz yıldızı</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>yıldız</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>ay</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronot</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>roket</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>uçan daire</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>gezegen</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>uzaylı</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>silgi</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>ayna</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>küçük ve büyük</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>parlak renkler</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>geri</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>daha fazla</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>oyunlar</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>birinci resim</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>ikinci resim</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>üçüncü resim</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>dördüncü resim</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>geri al</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>yinele</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>hakkında</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>başla</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>birinci oyun</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>ikinci oyun</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>üçüncü oyun</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>dördüncü oyun</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>beşinci oyun</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>altıncı oyun</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>yedinci oyun</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>sekizinci oyun</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>bu oyunu kaydet</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>oyundan çık</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>resme geri dön</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>vazgeç</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: talimatlar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Oyun kaydedilmeden kapatılsın mı? Son kayıttan beri yapılanlar kaybolacak.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Bu oyun siyah beyaz ekranda oynanamaz.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Bu oyun en az 256 renk ister. Ekran yalnızca 16 renk gösteriyor, bu yüzden resimler daha kötü görünecek. Yine de devam edilsin mi?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Görüntü: geçersiz resim verisi</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Bilinmeyen &quot;%s&quot; betiği çalıştırılmak istendi</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Oyundan gerçekten çıkmak istiyor musun?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Üzgünüz! Gereken &quot;%s&quot; dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>İç hata: boş işaretçi</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Kayıtlı oyun bozuk.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Şu anki oyun kaydedilmedi. Onu bırakıp seçilen oyunu yüklemek istiyor musun?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Oyundan çıkılsın mı?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Oyun kaydedilemedi.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Kayıtlı oyun &quot;%s&quot; okunamadı ve olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Kayıtlı oyunun resmi saklanamadı.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Kayıtlı oyun yüklenemedi.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>&quot;%s&quot; olarak saklandı. Resimler baştan başlıyor.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s açılışta bir sorunla karşılaştı: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Resimdeki tüm renkler kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Resimdeki tüm nesneler silinsin mi?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>OYUNLAR</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>BİR OYUN SEÇ: AÇ YA DA BUNU KAYDET</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>HEPSİ DOLU! YERİNE KAYDETMEK İÇİN OYUN SEÇ</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>BOŞ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>VAZGEÇ</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>GERİ</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>RESME DÖN</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ÇIK</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>OYUNDAN</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>OYUNU KAYDET</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>BAŞLAMAK İÇİN HERHANGİ BİR YERE TIKLA</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Resim kaydedilemedi.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Resim yazdırılamadı.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Resmi görüntü olarak kaydet...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Resmi yazdır...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>Yazıcı başlamadı.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Resmi görüntü olarak kaydet</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG resimleri (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Resim %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Resmi yazdır</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Resim %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Resim 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Resim 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Resim 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Resim 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Oyunlar</translation>
    </message>
</context>
</TS>
