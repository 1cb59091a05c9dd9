<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Inside: rooms to visit and pictures to paint</source>
        <translation>Dedans : des salles et des images à peindre</translation>
    </message>
    <message>
        <source>Inside: thirty-two friends to color</source>
        <translation>Dedans : trente-deux amis à colorier</translation>
    </message>
    <message>
        <source>Inside: tips for grown-ups and children</source>
        <translation>Dedans : des conseils pour petits et grands</translation>
    </message>
    <message>
        <source>&amp;More info</source>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Ideas for the whole family, one click away:</source>
        <translation>Des idées pour toute la famille :</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is made for young children to color.</source>
        <translation>Wemp&apos;s Glorb Vrell est fait pour que les petits colorient.</translation>
    </message>
    <message>
        <source>Pictures, rooms and code by the Vrell team</source>
        <translation>Images, salles et code : l&apos;équipe Vrell</translation>
    </message>
    <message>
        <source>The Vrell family manual</source>
        <translation>Le guide pour la famille</translation>
    </message>
    <message>
        <source>Come by for a visit!</source>
        <translation>Viens vite !</translation>
    </message>
    <message>
        <source>Lots to see and do!</source>
        <translation>Tant à voir !</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell is a coloring toy for young children. There are four pictures to build, each from one of eight backgrounds and up to fifteen friends.</source>
        <translation>Wemp&apos;s Glorb Vrell est un jeu de coloriage pour les petits. On compose quatre images, chacune avec un des huit décors et jusqu&apos;à quinze amis.</translation>
    </message>
    <message>
        <source>Every area can be filled with a color from the paint box; hold Shift for a surprise color. Objects can be dragged, mirrored and shrunk.</source>
        <translation>Chaque zone se remplit d&apos;une couleur de la boîte de peinture ; avec Maj, une couleur surprise. Les objets se déplacent, se retournent et rapetissent.</translation>
    </message>
    <message>
        <source>The game keeps the pictures when it closes and shows them again next time, and eight save slots hold more.</source>
        <translation>Le jeu garde les images à la fermeture et les montre la fois suivante ; huit emplacements en gardent d&apos;autres.</translation>
    </message>
    <message>
        <source>Press F1 in the game window for the instructions.</source>
        <translation>Appuie sur F1 dans le jeu pour le mode d&apos;emploi.</translation>
    </message>
    <message>
        <source>Language (from the next start):</source>
        <translation>Langue (au prochain démarrage) :</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show this screen on start-up</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>%1: About</source>
        <translation>%1 : À propos</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pro&amp;pos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Wemp&apos;s Glorb Vrell, a coloring toy for young children.

Qt&apos;s standard options, such as -platform, -display, -style and -session, are passed on to Qt.</source>
        <translation>Wemp&apos;s Glorb Vrell, un jeu de coloriage pour les petits.

Les options standard de Qt, comme -platform, -display, -style et -session, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Draw every pixel of the game as an N x N block: 1 to %1, or 0 to fit the screen.</source>
        <translation>Dessiner chaque pixel du jeu en bloc de N x N : 1 à %1, ou 0 pour remplir l&apos;écran.</translation>
    </message>
    <message>
        <source>Start in fullscreen.</source>
        <translation>Démarrer en plein écran.</translation>
    </message>
    <message>
        <source>Play without sound this time (the sound setting is kept).</source>
        <translation>Jouer sans son cette fois (le réglage du son est gardé).</translation>
    </message>
    <message>
        <source>Write the four pictures of the last game as PNG files into DIR and end, without a window.</source>
        <translation>Écrire les quatre images de la dernière partie en fichiers PNG dans DIR et quitter, sans fenêtre.</translation>
    </message>
    <message>
        <source>With --export-pictures: draw every picture pixel as an N x N block, 1 to %1 (default 4).</source>
        <translation>Avec --export-pictures : dessiner chaque pixel en bloc de N x N, 1 à %1 (4 par défaut).</translation>
    </message>
    <message>
        <source>Play in the language CODE this time (the language setting is kept).</source>
        <translation>Jouer cette fois dans la langue CODE (le réglage de langue est gardé).</translation>
    </message>
    <message>
        <source>Play with switches this run: &apos;one&apos; (the highlight steps by itself, Space presses) or &apos;two&apos; (Space steps, Enter presses).</source>
        <translation>Jouer avec des contacteurs cette fois : &apos;one&apos; (la surbrillance avance seule, Espace appuie) ou &apos;two&apos; (Espace avance, Entrée appuie).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tapez « %1 --help » pour en savoir plus.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Il manque une valeur après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;; the program takes options only.</source>
        <translation>Argument inattendu « %1 » : le programme n’accepte que des options.</translation>
    </message>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>L’option « --%1 » est donnée deux fois.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --zoom: give a whole number from 0 (fit the screen) to %2.</source>
        <translation>Valeur « %1 » incorrecte pour --zoom : donnez un nombre entier de 0 (adapter à l’écran) à %2.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos; for --lang: give one of %2.</source>
        <translation>Langue « %1 » inconnue pour --lang : donnez l’un de ces codes : %2.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scan: give one or two.</source>
        <translation>Valeur « %1 » incorrecte pour --scan : donnez one ou two.</translation>
    </message>
    <message>
        <source>--export-pictures needs a folder.</source>
        <translation>--export-pictures a besoin d’un dossier.</translation>
    </message>
    <message>
        <source>--scale works only with --export-pictures.</source>
        <translation>--scale ne fonctionne qu’avec --export-pictures.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for --scale: give a whole number from 1 to %2.</source>
        <translation>Valeur « %1 » incorrecte pour --scale : donnez un nombre entier de 1 à %2.</translation>
    </message>
</context>
<context>
    <name>InstructionsWindow</name>
    <message>
        <source>The Glorb Vrell is a coloring toy that lets you build and color your own pictures. You can have four pictures. Select the one you want to work on by clicking its thumbnail version at the bottom of the game window.</source>
        <translation>Avec le Glorb Vrell, tu composes et colories tes propres images. Tu as quatre images. Clique en bas de la fenêtre sur la petite image que tu veux colorier.</translation>
    </message>
    <message>
        <source>On the right side of the Vrell is a panel of four backgrounds (top) and eight objects. Two of the backgrounds are plain, and two are randomly colored. Beneath these buttons is a slider switch that selects additional panels of backgrounds and objects.</source>
        <translation>À droite, il y a quatre décors (en haut) et huit objets. Deux décors sont blancs, deux en couleurs au hasard. Dessous, un curseur montre d&apos;autres décors et objets.</translation>
    </message>
    <message>
        <source>Clicking a background button changes the background only - it doesn&apos;t affect objects you have put into the picture.</source>
        <translation>Un clic sur un décor ne change que le décor, pas les objets déjà dans l&apos;image.</translation>
    </message>
    <message>
        <source>When you create an object, a tiny icon representing it appears beneath the picture. Click this icon at any time to select the object for repositioning. To the left of these icons are three buttons that operate on the selected object...</source>
        <translation>Pour chaque objet, une petite icône apparaît sous l&apos;image. Clique dessus pour choisir l&apos;objet et le déplacer. À gauche des icônes, trois boutons agissent sur l&apos;objet choisi...</translation>
    </message>
    <message>
        <source>At the bottom of the Glorb Vrell is a bank of 8 color buttons, and (at bottom left) a button that selects a second bank of colors. Click on an area in the main picture to fill it with the currently selected color.</source>
        <translation>En bas, il y a 8 boutons de couleur et, en bas à gauche, un bouton pour d&apos;autres couleurs. Clique sur une zone de la grande image pour la remplir avec la couleur choisie.</translation>
    </message>
    <message>
        <source>TIP: If you press the Shift key when coloring an object, the area you click on will be filled with a random color instead of the current color from the paintbox.</source>
        <translation>ASTUCE : si tu tiens Maj en coloriant, la zone prend une couleur au hasard au lieu de la couleur choisie.</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Instructions</source>
        <translation>Wemp&apos;s Glorb Vrell - Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
    <message>
        <source>Forward &gt;&gt;</source>
        <translation>Suite &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Voice: say the names of colours and pictures</source>
        <translation>Voix : dire le nom des couleurs et images</translation>
    </message>
    <message>
        <source>Clicking an object button adds the object to the center of the picture. From there you can drag it wherever you want.
    TIP: If you press the Shift key when creating an object, it will be randomly-colored instead of uncolored.</source>
        <translation>Un clic sur un objet le pose au milieu de l&apos;image. Tu peux ensuite le tirer où tu veux.
    ASTUCE : avec Maj, l&apos;objet arrive en couleurs au hasard.</translation>
    </message>
    <message>
        <source>The first button deletes the selected object; the second changes the object to its mirror image; the third shrinks the object to half its size.
    TIP 1: If you hold the Shift key while clicking the Delete button, ALL objects are deleted...</source>
        <translation>Le premier bouton efface l&apos;objet, le deuxième le retourne comme dans un miroir, le troisième le rend deux fois plus petit.
    ASTUCE 1 : avec Maj, le bouton efface TOUS les objets...</translation>
    </message>
    <message>
        <source>TIP 2: Pressing the Ctrl while clicking the Delete button removes any coloring from the selected object.

TIP 3: Pressing Shift-Ctrl with the Delete button removes the coloring from ALL objects.</source>
        <translation>ASTUCE 2 : avec Ctrl, le bouton enlève les couleurs de l&apos;objet choisi.

ASTUCE 3 : avec Maj+Ctrl, il enlève les couleurs de TOUS les objets.</translation>
    </message>
    <message>
        <source>That&apos;s all there is to it! Have fun coloring!
Grown-ups: right-click a thumbnail (or press Ctrl+S or Ctrl+P in a picture) to save it as an image or print it. About... opens our family manual.</source>
        <translation>C&apos;est tout ! Amuse-toi bien à colorier !
Pour les grands : clic droit sur une petite image (ou Ctrl+S ou Ctrl+P) pour l&apos;enregistrer ou l&apos;imprimer. « À propos... » ouvre le guide.</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>red</source>
        <comment>soft1</comment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>soft2</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>soft3</comment>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <comment>soft4</comment>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>soft5</comment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>soft6</comment>
        <translation>violet</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>soft7</comment>
        <translation>rose</translation>
    </message>
    <message>
        <source>brown</source>
        <comment>soft8</comment>
        <translation>marron</translation>
    </message>
    <message>
        <source>bright red</source>
        <comment>bright1</comment>
        <translation>rouge vif</translation>
    </message>
    <message>
        <source>bright orange</source>
        <comment>bright2</comment>
        <translation>orange vif</translation>
    </message>
    <message>
        <source>bright yellow</source>
        <comment>bright3</comment>
        <translation>jaune vif</translation>
    </message>
    <message>
        <source>bright green</source>
        <comment>bright4</comment>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>bright5</comment>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>bright6</comment>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>bright purple</source>
        <comment>bright7</comment>
        <translation>violet vif</translation>
    </message>
    <message>
        <source>bright pink</source>
        <comment>bright8</comment>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>meadow</source>
        <comment>bg1</comment>
        <translation>prairie</translation>
    </message>
    <message>
        <source>farm</source>
        <comment>bg2</comment>
        <translation>ferme</translation>
    </message>
    <message>
        <source>castle</source>
        <comment>bg3</comment>
        <translation>château</translation>
    </message>
    <message>
        <source>village</source>
        <comment>bg4</comment>
        <translation>village</translation>
    </message>
    <message>
        <source>beach</source>
        <comment>bg5</comment>
        <translation>plage</translation>
    </message>
    <message>
        <source>under the sea</source>
        <comment>bg6</comment>
        <translation>sous la mer</translation>
    </message>
    <message>
        <source>space</source>
        <comment>bg7</comment>
        <translation>espace</translation>
    </message>
    <message>
        <source>camping</source>
        <comment>bg8</comment>
        <translation>camping</translation>
    </message>
    <message>
        <source>cat</source>
        <comment>obj08</comment>
        <translation>chat</translation>
    </message>
    <message>
        <source>bunny</source>
        <comment>obj09</comment>
        <translation>lapin</translation>
    </message>
    <message>
        <source>cow</source>
        <comment>obj10</comment>
        <translation>vache</translation>
    </message>
    <message>
        <source>pig</source>
        <comment>obj11</comment>
        <translation>cochon</translation>
    </message>
    <message>
        <source>hen</source>
        <comment>obj12</comment>
        <translation>poule</translation>
    </message>
    <message>
        <source>dog</source>
        <comment>obj13</comment>
        <translation>chien</translation>
    </message>
    <message>
        <source>sheep</source>
        <comment>obj14</comment>
        <translation>mouton</translation>
    </message>
    <message>
        <source>horse</source>
        <comment>obj15</comment>
        <translation>cheval</translation>
    </message>
    <message>
        <source>dragon</source>
        <comment>obj16</comment>
        <translation>dragon</translation>
    </message>
    <message>
        <source>crown</source>
        <comment>obj17</comment>
        <translation>couronne</translation>
    </message>
    <message>
        <source>carriage</source>
        <comment>obj18</comment>
        <translation>carrosse</translation>
    </message>
    <message>
        <source>unicorn</source>
        <comment>obj19</comment>
        <translation>licorne</translation>
    </message>
    <message>
        <source>slipper</source>
        <comment>obj20</comment>
        <translation>pantoufle</translation>
    </message>
    <message>
        <source>frog</source>
        <comment>obj21</comment>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>treasure chest</source>
        <comment>obj22</comment>
        <translation>coffre au trésor</translation>
    </message>
    <message>
        <source>princess</source>
        <comment>obj23</comment>
        <translation>princesse</translation>
    </message>
    <message>
        <source>octopus</source>
        <comment>obj24</comment>
        <translation>pieuvre</translation>
    </message>
    <message>
        <source>fish</source>
        <comment>obj25</comment>
        <translation>poisson</translation>
    </message>
    <message>
        <source>crab</source>
        <comment>obj26</comment>
        <translation>crabe</translation>
    </message>
    <message>
        <source>whale</source>
        <comment>obj27</comment>
        <translation>baleine</translation>
    </message>
    <message>
        <source>turtle</source>
        <comment>obj28</comment>
        <translation>tortue</translation>
    </message>
    <message>
        <source>submarine</source>
        <comment>obj29</comment>
        <translation>sous-marin</translation>
    </message>
    <message>
        <source>seahorse</source>
        <comment>obj30</comment>
        <translation>hippocampe</translation>
    </message>
    <message>
        <source>starfish</source>
        <comment>obj31</comment>
        <translation>étoile de mer</translation>
    </message>
    <message>
        <source>star</source>
        <comment>obj32</comment>
        <translation>étoile</translation>
    </message>
    <message>
        <source>moon</source>
        <comment>obj33</comment>
        <translation>lune</translation>
    </message>
    <message>
        <source>astronaut</source>
        <comment>obj34</comment>
        <translation>astronaute</translation>
    </message>
    <message>
        <source>rocket</source>
        <comment>obj35</comment>
        <translation>fusée</translation>
    </message>
    <message>
        <source>flying saucer</source>
        <comment>obj36</comment>
        <translation>soucoupe volante</translation>
    </message>
    <message>
        <source>planet</source>
        <comment>obj37</comment>
        <translation>planète</translation>
    </message>
    <message>
        <source>alien</source>
        <comment>obj38</comment>
        <translation>extraterrestre</translation>
    </message>
    <message>
        <source>robot</source>
        <comment>obj39</comment>
        <translation>robot</translation>
    </message>
    <message>
        <source>eraser</source>
        <comment>eraser</comment>
        <translation>gomme</translation>
    </message>
    <message>
        <source>mirror</source>
        <comment>mirror</comment>
        <translation>miroir</translation>
    </message>
    <message>
        <source>small and big</source>
        <comment>half</comment>
        <translation>petit et grand</translation>
    </message>
    <message>
        <source>bright colours</source>
        <comment>bank</comment>
        <translation>couleurs vives</translation>
    </message>
    <message>
        <source>back</source>
        <comment>panel_back</comment>
        <translation>retour</translation>
    </message>
    <message>
        <source>more</source>
        <comment>panel_next</comment>
        <translation>encore</translation>
    </message>
    <message>
        <source>games</source>
        <comment>games</comment>
        <translation>jeux</translation>
    </message>
    <message>
        <source>picture one</source>
        <comment>picture1</comment>
        <translation>image un</translation>
    </message>
    <message>
        <source>picture two</source>
        <comment>picture2</comment>
        <translation>image deux</translation>
    </message>
    <message>
        <source>picture three</source>
        <comment>picture3</comment>
        <translation>image trois</translation>
    </message>
    <message>
        <source>picture four</source>
        <comment>picture4</comment>
        <translation>image quatre</translation>
    </message>
    <message>
        <source>undo</source>
        <comment>undo</comment>
        <translation>défaire</translation>
    </message>
    <message>
        <source>redo</source>
        <comment>redo</comment>
        <translation>refaire</translation>
    </message>
    <message>
        <source>about</source>
        <comment>about</comment>
        <translation>à propos</translation>
    </message>
    <message>
        <source>start</source>
        <comment>start</comment>
        <translation>commencer</translation>
    </message>
    <message>
        <source>game one</source>
        <comment>slot1</comment>
        <translation>jeu un</translation>
    </message>
    <message>
        <source>game two</source>
        <comment>slot2</comment>
        <translation>jeu deux</translation>
    </message>
    <message>
        <source>game three</source>
        <comment>slot3</comment>
        <translation>jeu trois</translation>
    </message>
    <message>
        <source>game four</source>
        <comment>slot4</comment>
        <translation>jeu quatre</translation>
    </message>
    <message>
        <source>game five</source>
        <comment>slot5</comment>
        <translation>jeu cinq</translation>
    </message>
    <message>
        <source>game six</source>
        <comment>slot6</comment>
        <translation>jeu six</translation>
    </message>
    <message>
        <source>game seven</source>
        <comment>slot7</comment>
        <translation>jeu sept</translation>
    </message>
    <message>
        <source>game eight</source>
        <comment>slot8</comment>
        <translation>jeu huit</translation>
    </message>
    <message>
        <source>save this game</source>
        <comment>save</comment>
        <translation>garder ce jeu</translation>
    </message>
    <message>
        <source>quit the game</source>
        <comment>quit</comment>
        <translation>quitter le jeu</translation>
    </message>
    <message>
        <source>back to the picture</source>
        <comment>back</comment>
        <translation>retour au dessin</translation>
    </message>
    <message>
        <source>cancel</source>
        <comment>cancel</comment>
        <translation>annuler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Press F1 for instructions</source>
        <translation>F1 : mode d&apos;emploi</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Close the game without saving it? What was done since it was last saved will be lost.</source>
        <translation>Fermer le jeu sans l&apos;enregistrer ? Ce qui a été fait depuis le dernier enregistrement sera perdu.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&quot;This game&quot; cannot be played on a monochrome display.&apos;</source>
        <translation>Ce jeu ne peut pas être joué sur un écran noir et blanc.</translation>
    </message>
    <message>
        <source>&quot;This game&quot; is designed for a minimum 256-color display. You are running a 16-color display. This will adversely affect the appearance of the graphics used in the game. Continue anyway?</source>
        <translation>Ce jeu demande au moins 256 couleurs. L&apos;écran n&apos;en affiche que 16, les images seront donc moins belles. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Display: invalid ImageData</source>
        <translation>Affichage : données d&apos;image non valides</translation>
    </message>
    <message>
        <source>Caught an attempt to run an unknown script called &quot;%s&quot;</source>
        <translation>Tentative de lancer un script inconnu « %s »</translation>
    </message>
    <message>
        <source>Do you really want to quit the game?</source>
        <translation>Veux-tu vraiment quitter le jeu ?</translation>
    </message>
    <message>
        <source>Sorry! We cannot find the needed file &quot;%s&quot;.</source>
        <translation>Désolé ! Le fichier nécessaire « %s » est introuvable.</translation>
    </message>
    <message>
        <source>NIL pointer detected</source>
        <translation>Erreur interne : pointeur vide</translation>
    </message>
    <message>
        <source>Saved game is damaged.</source>
        <translation>La partie enregistrée est abîmée.</translation>
    </message>
    <message>
        <source>Your current game has not been saved. Do you really wish to abandon it and load in the selected game?</source>
        <translation>La partie en cours n&apos;est pas enregistrée. Veux-tu vraiment l&apos;abandonner et charger la partie choisie ?</translation>
    </message>
    <message>
        <source>Quit game?</source>
        <translation>Quitter le jeu ?</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>La partie n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The saved game &quot;%s&quot; could not be read and is left as it is.</source>
        <translation>La partie enregistrée « %s » n&apos;a pas pu être lue et reste telle quelle.</translation>
    </message>
    <message>
        <source>The picture of the saved game could not be kept.</source>
        <translation>L&apos;image de la partie enregistrée n&apos;a pas pu être gardée.</translation>
    </message>
    <message>
        <source>The saved game could not be loaded.</source>
        <translation>La partie enregistrée n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>It has been kept as &quot;%s&quot;. The pictures start afresh.</source>
        <translation>Elle a été gardée sous « %s ». Les images recommencent à zéro.</translation>
    </message>
    <message>
        <source>%s encountered a problem on start-up: %s</source>
        <translation>%s a eu un problème au démarrage : %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Remove all coloring in scene?</source>
        <translation>Enlever toutes les couleurs de l&apos;image ?</translation>
    </message>
    <message>
        <source>Delete all objects in scene?</source>
        <translation>Effacer tous les objets de l&apos;image ?</translation>
    </message>
</context>
<context>
    <name>PictureWords</name>
    <message>
        <source>GAMES</source>
        <extracomment>Drawn in capitals into the picture vrellbg (coloring.layout), in a place 64 pixels wide.</extracomment>
        <translation>JEUX</translation>
    </message>
    <message>
        <source>PICK A GAME TO LOAD OR SAVE THIS ONE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>CHOISIS UN JEU À OUVRIR OU GARDE CELUI-CI</translation>
    </message>
    <message>
        <source>ALL FULL! PICK A GAME TO SAVE OVER</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 264 pixels wide.</extracomment>
        <translation>TOUT EST PLEIN ! CHOISIS UN JEU À REMPLACER</translation>
    </message>
    <message>
        <source>EMPTY</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>VIDE</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 106 pixels wide.</extracomment>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>BACK</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>TO THE PICTURE</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>AU DESSIN</translation>
    </message>
    <message>
        <source>QUIT</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>THE GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 102 pixels wide.</extracomment>
        <translation>LE JEU</translation>
    </message>
    <message>
        <source>SAVE THIS GAME</source>
        <extracomment>Drawn in capitals into the picture ldsv_gfx (diskops.layout), in a place 94 pixels wide.</extracomment>
        <translation>GARDER CE JEU</translation>
    </message>
    <message>
        <source>CLICK ANYWHERE TO START</source>
        <extracomment>Drawn in capitals into the picture titlebg (title.layout), in a place 480 pixels wide.</extracomment>
        <translation>CLIQUE N&apos;IMPORTE OÙ POUR COMMENCER</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture could not be saved.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L&apos;image n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Save picture as image...</source>
        <translation>Enregistrer l&apos;image comme fichier...</translation>
    </message>
    <message>
        <source>Print picture...</source>
        <translation>Imprimer l&apos;image...</translation>
    </message>
    <message>
        <source>The printer did not start.</source>
        <translation>L&apos;imprimante n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>Save picture as image</source>
        <translation>Enregistrer l&apos;image comme fichier</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Print picture</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Picture %1 %2.png</source>
        <translation>Image %1 %2.png</translation>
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
        <translation>Wemp&apos;s Glorb Vrell - Image 1</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 2</source>
        <translation>Wemp&apos;s Glorb Vrell - Image 2</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 3</source>
        <translation>Wemp&apos;s Glorb Vrell - Image 3</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Picture 4</source>
        <translation>Wemp&apos;s Glorb Vrell - Image 4</translation>
    </message>
    <message>
        <source>Wemp&apos;s Glorb Vrell - Games</source>
        <translation>Wemp&apos;s Glorb Vrell - Parties</translation>
    </message>
</context>
</TS>
