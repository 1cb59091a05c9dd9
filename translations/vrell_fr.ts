<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>TOUT EST PLEIN ! CHOISIS UN JEU À REMPLACER</translation>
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
</TS>
