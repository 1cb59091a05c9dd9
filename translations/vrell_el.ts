<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Μέσα: δωμάτια και εικόνες για ζωγραφική</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Μέσα: τριάντα δύο φίλοι για χρώμα</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Μέσα: συμβουλές για μικρούς και μεγάλους</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Περισσότερα</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Ιδέες για όλη την οικογένεια, με ένα κλικ:</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Το Wemp&apos;s Glorb Vrell είναι για να ζωγραφίζουν τα παιδιά.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Εικόνες, δωμάτια, κώδικας: ομάδα Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Οδηγός για την οικογένεια</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Έλα να δεις!</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Πολλά να δεις!</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Το Wemp&apos;s Glorb Vrell είναι παιχνίδι ζωγραφικής για μικρά παιδιά. Φτιάχνεις τέσσερις εικόνες, με ένα από οκτώ φόντα και έως δεκαπέντε φίλους.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Κάθε περιοχή γεμίζει με ένα χρώμα από το κουτί· με το Shift βγαίνει χρώμα έκπληξη. Τα αντικείμενα σέρνονται, αναποδογυρίζουν και μικραίνουν.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Το παιχνίδι κρατά τις εικόνες όταν κλείνει και τις δείχνει ξανά την επόμενη φορά· οκτώ θέσεις κρατούν κι άλλες.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Πάτα F1 στο παιχνίδι για τις οδηγίες.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Γλώσσα (από την επόμενη φορά):</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Γλώσσα συστήματος</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Εμφάνιση στην εκκίνηση</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1: Πληροφορίες</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Σχετικά</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, παιχνίδι ζωγραφικής για μικρά παιδιά.

Οι τυπικές επιλογές της Qt, όπως -platform, -display, -style και -session, περνούν στην Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Εμφάνιση αυτής της βοήθειας και τέλος.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Εμφάνιση της έκδοσης του προγράμματος και τέλος.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Σχεδίαση κάθε εικονοστοιχείου ως μπλοκ N x N: 1 έως %1, ή 0 για να χωρά στην οθόνη.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Έναρξη σε πλήρη οθόνη.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Παιχνίδι χωρίς ήχο αυτή τη φορά (η ρύθμιση ήχου μένει).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Εγγραφή των τεσσάρων εικόνων του τελευταίου παιχνιδιού ως αρχεία PNG στο DIR και τέλος, χωρίς παράθυρο.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Με --export-pictures: κάθε εικονοστοιχείο ως μπλοκ N x N, 1 έως %1 (προεπιλογή 4).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Παιχνίδι στη γλώσσα CODE αυτή τη φορά (η ρύθμιση γλώσσας μένει).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Παιχνίδι με διακόπτες αυτή τη φορά: &apos;one&apos; (η επισήμανση προχωρά μόνη της, το Διάστημα πατά) ή &apos;two&apos; (το Διάστημα προχωρά, το Enter πατά).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Γράψτε «%1 --help» για να μάθετε περισσότερα.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Λείπει μια τιμή μετά το «%1».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Απροσδόκητο όρισμα «%1»: το πρόγραμμα δέχεται μόνο επιλογές.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>Η επιλογή «--%1» δόθηκε δύο φορές.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Λάθος τιμή «%1» για το --zoom: δώστε έναν ακέραιο από 0 (προσαρμογή στην οθόνη) έως %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Άγνωστη γλώσσα «%1» για το --lang: δώστε μία από αυτές: %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Λάθος τιμή «%1» για το --scan: δώστε one ή two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>Το --export-pictures χρειάζεται έναν φάκελο.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>Το --scale λειτουργεί μόνο μαζί με το --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Λάθος τιμή «%1» για το --scale: δώστε έναν ακέραιο από 1 έως %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Με το Glorb Vrell φτιάχνεις και χρωματίζεις τις δικές σου εικόνες. Έχεις τέσσερις. Κάνε κλικ κάτω στο παράθυρο στη μικρή εικόνα που θέλεις.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>Δεξιά υπάρχουν τέσσερα φόντα (πάνω) και οκτώ αντικείμενα. Δύο φόντα είναι λευκά και δύο με τυχαία χρώματα. Από κάτω ένας διακόπτης δείχνει κι άλλα.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Ένα κλικ σε φόντο αλλάζει μόνο το φόντο, όχι τα αντικείμενα της εικόνας.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Για κάθε αντικείμενο εμφανίζεται ένα μικρό εικονίδιο κάτω από την εικόνα. Κάνε κλικ σε αυτό για να το επιλέξεις. Αριστερά υπάρχουν τρία κουμπιά για το επιλεγμένο...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>Κάτω υπάρχουν 8 κουμπιά χρωμάτων και κάτω αριστερά ένα κουμπί για άλλα χρώματα. Κάνε κλικ σε μια περιοχή της μεγάλης εικόνας για να τη γεμίσεις.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>ΣΥΜΒΟΥΛΗ: αν κρατάς το Shift όταν χρωματίζεις, η περιοχή παίρνει τυχαίο χρώμα αντί για το επιλεγμένο.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Οδηγίες</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Πίσω</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Μετά &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Φωνή: λέει χρώματα και εικόνες</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Ένα κλικ σε αντικείμενο το βάζει στη μέση της εικόνας. Από εκεί το σέρνεις όπου θέλεις.
    ΣΥΜΒΟΥΛΗ: με Shift έρχεται με τυχαία χρώματα.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Το πρώτο κουμπί σβήνει το αντικείμενο, το δεύτερο το καθρεφτίζει, το τρίτο το μικραίνει στο μισό.
    ΣΥΜΒΟΥΛΗ 1: με Shift σβήνονται ΟΛΑ τα αντικείμενα...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>ΣΥΜΒΟΥΛΗ 2: με Ctrl το κουμπί σβήνει τα χρώματα του επιλεγμένου.

ΣΥΜΒΟΥΛΗ 3: με Shift+Ctrl σβήνει τα χρώματα από ΟΛΑ τα αντικείμενα.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>Αυτό ήταν! Καλή ζωγραφική!
Για μεγάλους: δεξί κλικ σε μικρή εικόνα (ή Ctrl+S ή Ctrl+P) για αποθήκευση ή εκτύπωση. Το «Σχετικά...» ανοίγει τον οδηγό.</translation>
    </message>
</context>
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
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1: οδηγίες</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Σχετικά...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Κλείσιμο χωρίς αποθήκευση; Ό,τι έγινε από την τελευταία αποθήκευση θα χαθεί.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Αυτό το παιχνίδι δεν παίζεται σε ασπρόμαυρη οθόνη.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Το παιχνίδι θέλει τουλάχιστον 256 χρώματα. Η οθόνη δείχνει μόνο 16, οπότε οι εικόνες θα φαίνονται χειρότερα. Να συνεχίσει;</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Οθόνη: μη έγκυρα δεδομένα εικόνας</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Απόπειρα εκτέλεσης άγνωστου σεναρίου «%s»</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Θέλεις σίγουρα να βγεις από το παιχνίδι;</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Συγγνώμη! Δεν βρέθηκε το αρχείο «%s».</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Εσωτερικό σφάλμα: κενός δείκτης</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>Το αποθηκευμένο παιχνίδι είναι χαλασμένο.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>Το τρέχον παιχνίδι δεν έχει αποθηκευτεί. Θέλεις σίγουρα να το αφήσεις και να φορτώσεις το επιλεγμένο;</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Έξοδος από το παιχνίδι;</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Το παιχνίδι δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>Το αποθηκευμένο παιχνίδι «%s» δεν διαβάστηκε και μένει ως έχει.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>Η εικόνα του αποθηκευμένου παιχνιδιού δεν κρατήθηκε.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>Το αποθηκευμένο παιχνίδι δεν φορτώθηκε.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Κρατήθηκε ως «%s». Οι εικόνες ξεκινούν από την αρχή.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s: πρόβλημα στην εκκίνηση: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Να σβηστούν όλα τα χρώματα της εικόνας;</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Να σβηστούν όλα τα αντικείμενα της εικόνας;</translation>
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
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Η εικόνα δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Η εικόνα δεν εκτυπώθηκε.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Αποθήκευση εικόνας ως αρχείο...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Εκτύπωση εικόνας...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>Ο εκτυπωτής δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Αποθήκευση εικόνας ως αρχείο</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Εκτύπωση εικόνας</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Εικόνα %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Εικόνα 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Εικόνα 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Εικόνα 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Εικόνα 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Παιχνίδια</translation>
    </message>
</context>
</TS>
