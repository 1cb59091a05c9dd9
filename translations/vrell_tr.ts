<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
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
</TS>
