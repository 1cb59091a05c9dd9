<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>אדום</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>כתום</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>כחול</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>סגול</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>ורוד</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>חום</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>אדום בוהק</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>כתום בוהק</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>צהוב בוהק</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>ירוק בוהק</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>תכלת</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>סגול בוהק</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>ורוד בוהק</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>אחו</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>חווה</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>טירה</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>כפר</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>חוף הים</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>מתחת לים</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>חלל</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>קמפינג</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>חתול</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>ארנבון</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>פרה</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>חזיר</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>תרנגולת</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>כלב</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>כבשה</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>סוס</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>דרקון</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>כתר</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>כרכרה</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>חד־קרן</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>נעל בית</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>צפרדע</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>תיבת אוצר</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>נסיכה</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>תמנון</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>דג</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>סרטן</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>לווייתן</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>צב</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>צוללת</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>סוסון ים</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>כוכב ים</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>כוכב</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>ירח</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>אסטרונאוט</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>טיל</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>צלחת מעופפת</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>כוכב לכת</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>חייזר</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>רובוט</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>מחק</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>מראה</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>קטן וגדול</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>צבעים בוהקים</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>עוד</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>משחקים</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>ציור ראשון</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>ציור שני</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>ציור שלישי</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>ציור רביעי</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>בטל</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>בצע שוב</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>אודות</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>משחק ראשון</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>משחק שני</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>משחק שלישי</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>משחק רביעי</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>משחק חמישי</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>משחק שישי</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>משחק שביעי</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>משחק שמיני</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>שמירת המשחק</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>יציאה מהמשחק</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>חזרה לציור</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>משחקים</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>בחרו משחק לפתיחה או שמרו את זה</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>הכול מלא! בחרו משחק לשמור במקומו</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ריק</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>לציור</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>מהמשחק</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>שמירת המשחק</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>לחצו במקום כלשהו כדי להתחיל</translation>
    </message>
</context>
</TS>
