<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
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
</TS>
