<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>בפנים: חדרים ותמונות לצביעה</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>בפנים: שלושים ושניים חברים לצביעה</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>בפנים: טיפים לגדולים ולילדים</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;עוד</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>רעיונות לכל המשפחה, בלחיצה אחת:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>‏Wemp&apos;s Glorb Vrell נועד לצביעה לילדים קטנים.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>תמונות, חדרים וקוד: צוות Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>המדריך למשפחה</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>בואו לבקר!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>הרבה לראות!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>‏Wemp&apos;s Glorb Vrell הוא משחק צביעה לילדים קטנים. יש ארבע תמונות לבנות, כל אחת מאחד משמונה רקעים ועד חמישה־עשר חברים.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>כל אזור אפשר למלא בצבע מקופסת הצבעים; עם Shift מקבלים צבע הפתעה. אפשר לגרור, להפוך ולהקטין חפצים.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>המשחק שומר את התמונות כשהוא נסגר ומציג אותן שוב בפעם הבאה, ושמונה מקומות שמירה מחזיקים עוד.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>לחצו F1 בחלון המשחק להוראות.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>שפה (מההפעלה הבאה):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>שפת המערכת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>להציג בהפעלה</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>‏%1: אודות</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>‏Wemp&apos;s Glorb Vrell, משחק צביעה לילדים קטנים.

האפשרויות הרגילות של Qt, כמו -platform,‏ -display,‏ -style ו־-session, מועברות ל־Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>הצגת העזרה הזאת ויציאה.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>הצגת גרסת התוכנה ויציאה.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>ציור כל פיקסל של המשחק כגוש N x N: ‏1 עד %1, או 0 כדי להתאים למסך.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>הפעלה במסך מלא.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>לשחק הפעם בלי צליל (הגדרת הצליל נשמרת).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>כתיבת ארבע התמונות של המשחק האחרון כקובצי PNG לתוך DIR ויציאה, בלי חלון.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>עם ‎--export-pictures: ציור כל פיקסל כגוש N x N, ‏1 עד %1 (ברירת מחדל 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>לשחק הפעם בשפה CODE (הגדרת השפה נשמרת).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>משחק עם מתגים הפעם: &apos;one&apos; (הסימון מתקדם לבד, רווח לוחץ) או &apos;two&apos; (רווח מתקדם, Enter לוחץ).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>הקלידו ‎&apos;%1 --help&apos;‎ למידע נוסף.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>חסר ערך אחרי &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;: התוכנית מקבלת אפשרויות בלבד.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>האפשרות ‎&apos;--%1&apos;‎ ניתנה פעמיים.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>ערך שגוי &apos;%1&apos; עבור ‎--zoom‎: יש לתת מספר שלם מ־0 (התאמה למסך) עד %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>שפה לא מוכרת &apos;%1&apos; עבור ‎--lang‎: יש לתת אחת מאלה: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>ערך שגוי &apos;%1&apos; עבור ‎--scan‎: יש לתת one או two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>‏‎--export-pictures‎ צריך תיקייה.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>‏‎--scale‎ עובד רק עם ‎--export-pictures‎.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>ערך שגוי &apos;%1&apos; עבור ‎--scale‎: יש לתת מספר שלם מ־1 עד %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>בעזרת Glorb Vrell בונים וצובעים תמונות משלכם. יש ארבע תמונות. לחצו בתחתית החלון על התמונה הקטנה שרוצים לצבוע.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>בצד ימין יש ארבעה רקעים (למעלה) ושמונה חפצים. שני רקעים לבנים, ושניים צבועים באקראי. מתחתם מתג מחליק בוחר עוד רקעים וחפצים.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>לחיצה על רקע משנה רק את הרקע, לא את החפצים שבתמונה.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>לכל חפץ מופיע סמל קטן מתחת לתמונה. לחצו עליו כדי לבחור את החפץ ולהזיז אותו. משמאל לסמלים יש שלושה כפתורים לחפץ הנבחר...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>בתחתית יש 8 כפתורי צבע, ובפינה השמאלית התחתונה כפתור לעוד צבעים. לחצו על אזור בתמונה הגדולה כדי למלא אותו בצבע הנבחר.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>טיפ: אם מחזיקים Shift בזמן הצביעה, האזור יקבל צבע אקראי במקום הצבע הנבחר.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>‏Wemp&apos;s Glorb Vrell - הוראות</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>קול: לומר את שמות הצבעים והתמונות</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>לחיצה על חפץ מוסיפה אותו למרכז התמונה. משם אפשר לגרור אותו לכל מקום.
    טיפ: עם Shift הוא יגיע צבוע באקראי.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>הכפתור הראשון מוחק את החפץ, השני הופך אותו כמו במראה, השלישי מקטין אותו לחצי.
    טיפ 1: עם Shift הכפתור מוחק את כל החפצים...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>טיפ 2: עם Ctrl הכפתור מסיר את הצבעים מהחפץ הנבחר.

טיפ 3: עם Shift+Ctrl הוא מסיר את הצבעים מכל החפצים.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>זה הכול! צביעה נעימה!
למבוגרים: לחיצה ימנית על תמונה קטנה (או Ctrl+S או Ctrl+P) שומרת או מדפיסה אותה. &quot;אודות...&quot; פותח את המדריך.</translation>
    </message>
</context>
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
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: הוראות</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>אודות...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>לסגור את המשחק בלי לשמור? מה שנעשה מאז השמירה האחרונה יאבד.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>צליל</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>אי אפשר לשחק במשחק הזה במסך שחור־לבן.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>המשחק צריך לפחות 256 צבעים. המסך מציג רק 16, ולכן התמונות ייראו פחות טוב. להמשיך בכל זאת?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>תצוגה: נתוני תמונה לא תקינים</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>ניסיון להריץ תסריט לא מוכר &quot;%s&quot;</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>באמת לצאת מהמשחק?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>סליחה! הקובץ הדרוש &quot;%s&quot; לא נמצא.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>שגיאה פנימית: מצביע ריק</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>המשחק השמור פגום.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>המשחק הנוכחי לא נשמר. באמת לעזוב אותו ולטעון את המשחק שנבחר?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>לצאת מהמשחק?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>לא ניתן היה לשמור את המשחק.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>לא ניתן היה לקרוא את המשחק השמור &quot;%s&quot; והוא נשאר כמו שהוא.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>לא ניתן היה לשמור את התמונה של המשחק השמור.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>לא ניתן היה לטעון את המשחק השמור.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>הוא נשמר בשם &quot;%s&quot;. התמונות מתחילות מחדש.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>‏%s: בעיה בהפעלה: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>להסיר את כל הצבעים מהתמונה?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>למחוק את כל החפצים מהתמונה?</translation>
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
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>לא ניתן היה לשמור את התמונה.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>לא ניתן היה להדפיס את התמונה.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>שמירת התמונה כקובץ...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>הדפסת התמונה...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>המדפסת לא התחילה.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>שמירת התמונה כקובץ</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>תמונות PNG ‏(*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>תמונה %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>הדפסת התמונה</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>תמונה %1 %2.png</translation>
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
        <translation>‏Wemp&apos;s Glorb Vrell - תמונה 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>‏Wemp&apos;s Glorb Vrell - תמונה 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>‏Wemp&apos;s Glorb Vrell - תמונה 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>‏Wemp&apos;s Glorb Vrell - תמונה 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>‏Wemp&apos;s Glorb Vrell - משחקים</translation>
    </message>
</context>
</TS>
