<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>μωβ</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>ροζ</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>καφέ</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>έντονο κόκκινο</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>έντονο πορτοκαλί</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>έντονο κίτρινο</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>έντονο πράσινο</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>γαλάζιο</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>σκούρο μπλε</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>έντονο μωβ</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>έντονο ροζ</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>λιβάδι</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>φάρμα</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>κάστρο</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>χωριό</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>παραλία</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>κάτω από τη θάλασσα</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>διάστημα</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>κατασκήνωση</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>γάτα</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>κουνελάκι</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>αγελάδα</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>γουρούνι</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>κότα</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>σκύλος</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>πρόβατο</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>άλογο</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>δράκος</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>στέμμα</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>άμαξα</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>μονόκερος</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>παντόφλα</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>βάτραχος</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>σεντούκι θησαυρού</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>πριγκίπισσα</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>χταπόδι</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>ψάρι</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>καβούρι</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>φάλαινα</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>χελώνα</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>υποβρύχιο</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>ιππόκαμπος</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>αστερίας</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>αστέρι</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>φεγγάρι</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>αστροναύτης</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>πύραυλος</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>ιπτάμενος δίσκος</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>πλανήτης</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>εξωγήινος</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>ρομπότ</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>γόμα</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>καθρέφτης</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>μικρό και μεγάλο</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>έντονα χρώματα</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>πίσω</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>κι άλλα</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>παιχνίδια</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>πρώτη ζωγραφιά</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>δεύτερη ζωγραφιά</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>τρίτη ζωγραφιά</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>τέταρτη ζωγραφιά</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>αναίρεση</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>ξανά</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>σχετικά</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>αρχή</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>πρώτο παιχνίδι</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>δεύτερο παιχνίδι</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>τρίτο παιχνίδι</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>τέταρτο παιχνίδι</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>πέμπτο παιχνίδι</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>έκτο παιχνίδι</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>έβδομο παιχνίδι</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>όγδοο παιχνίδι</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>αποθήκευση παιχνιδιού</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>έξοδος από το παιχνίδι</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>πίσω στη ζωγραφιά</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>άκυρο</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>ΠΑΙΧΝΙΔΙΑ</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ΑΝΟΙΞΕ ΕΝΑ ΠΑΙΧΝΙΔΙ Ή ΑΠΟΘΗΚΕΥΣΕ ΑΥΤΟ</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>ΟΛΑ ΓΕΜΑΤΑ! ΔΙΑΛΕΞΕ ΕΝΑ ΓΙΑ ΑΝΤΙΚΑΤΑΣΤΑΣΗ</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ΑΔΕΙΟ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ΑΚΥΡΟ</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ΠΙΣΩ</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ΣΤΗ ΖΩΓΡΑΦΙΑ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>ΑΠΟ ΤΟ ΠΑΙΧΝΙΔΙ</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>ΑΠΟΘΗΚΕΥΣΗ</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>ΠΑΤΗΣΕ ΟΠΟΥ ΘΕΛΕΙΣ ΓΙΑ ΝΑ ΑΡΧΙΣΕΙΣ</translation>
    </message>
</context>
</TS>
