#!/usr/bin/env python3
"""Writes the shipped tutorial scripts data/PFtut_Fr.ptu and data/PFtut_En.ptu
and the tutorial editor's event-code list data/TutCodes.txt. Both scripts come
from the one table of steps below, so that they stay step for step alike. Run
from the repository root; the output is committed.

A script is a header line and 500 records of 58 value lines (CR LF), as the
program's tutorial editor writes them: numbers in decimal, booleans "True" and
"False", the step's rich text as its length in characters and the text."""
import os

DATA = os.path.join(os.path.dirname(__file__), "..", "data")
STEPS = 500

# Event pairs of the gate (code, sub-code) that the steps use.
NOTHING = (999, 0)
ANY = (0, 0)

# The tutorial plays in a main window of 800 x 557 pixels. The box is placed in
# pixels of the window's drill area (its left and top), and so are the places
# its arrows end at; the arrows are drawn over the whole window, so that they
# reach the toolbar and the palette below the sheet.
#   name: (left, top, box width, box height, position, text width, text height
#          [, pixels the row of buttons moves right by])
PLACES = {
    # Over the description of the tutorial's drill sheet, right of the rink.
    "right": (428, 78, 352, 258, 2, 300, 226),
    # The same, the text low in the box: room above it for an arrow pointing up.
    "right-low": (428, 76, 352, 260, 4, 300, 206),
    # Over the left of the palette (the mode's name, the picture export and
    # logo buttons): the rink, the description and the drawing tools stay free.
    "palette-left": (2, 342, 342, 162, 1, 336, 156),
    # Over the right of the palette (the drawing tools): the rink, the
    # description and the text-format panel, on the palette's left, stay free.
    "palette-right": (346, 342, 440, 162, 1, 434, 156),
    # Under the toolbar's first buttons, left of the windows that Save opens in
    # the middle: room above the text for an arrow up.
    "toolbar-left": (2, 4, 170, 250, 3, 164, 206),
    # Left of the sheet, under the categories and the title, which stay free
    # to be typed into; left of the windows that Save opens in the middle.
    "left-under-title": (2, 70, 176, 266, 3, 170, 236),
    # Under the toolbar, the width of the sheet's left half.
    "under-toolbar": (6, 4, 416, 250, 4, 340, 196),
    # The middle of the sheet, nothing to point at.
    "centre": (176, 40, 440, 280, 5, 400, 236),
    # Practice mode: the header boxes stay free at the top left; room on the
    # left of the text for an arrow's start.
    "practice": (400, 126, 380, 210, 2, 330, 176),
    # The same, lower: under the drill-open window, which opens at the top, and
    # under the words of an empty section, in the middle of the sheet.
    "practice-low": (400, 192, 380, 144, 2, 330, 120),
    # The same on the left, the text high: room on its right for an arrow down
    # to the palette's navigation buttons, which it reaches left of the "<" above.
    "practice-left": (2, 196, 380, 140, 1, 330, 134),
    # The same, shorter: a drill loaded in the section keeps most of its rink in sight.
    "practice-left-low": (2, 232, 380, 104, 1, 330, 98),
    # Narrow, on the right of the sheet: beside the template picker, which
    # opens in the middle of the main window.
    "practice-right": (560, 26, 224, 180, 1, 218, 150),
    # The foot of the palette, its whole width: below the print window, which
    # covers the middle of the main window; the buttons right of the text.
    "palette-foot": (2, 428, 780, 80, 1, 600, 74, 420),
}

# Where the arrows end, in the drill area's pixels: on the control the step
# names, at the size the tutorial plays in.
POINTS = {
    # Toolbar buttons (above the drill area): New, Open, Save, practice mode.
    "new": (16, -15), "open": (48, -15), "save": (79, -15), "practice-mode": (377, -15),
    # The drill sheet.
    "category-1": (285, 19), "title": (300, 52), "rink": (210, 190), "rink-low": (160, 270),
    "description": (600, 200), "description-low": (520, 280),
    # The drawing palette: the first line kind (skating) and the thin X player.
    "skating": (382, 368), "player-x": (632, 389),
    # Practice mode: the toolbar's drill-mode and Print buttons, the header's
    # team box, the palette's Next Section, Load drill and Load template
    # buttons, and the title of a section's sheet.
    "drill-mode": (348, -15), "print-practice": (232, -15), "team": (250, 64),
    "next-section": (428, 435), "load-drill": (606, 356), "load-template": (713, 356),
    "section-title": (300, 52),
}

class Step:
    def __init__(self, number, place, fr, en, allow=(NOTHING, NOTHING), wait=(NOTHING, NOTHING),
                 buttons="BCNM", arrows=(), entry=0, next_step=0, sound=0, cancel=0, links=()):
        self.number = number
        self.place = place
        self.fr = fr
        self.en = en
        self.allow = allow
        self.wait = wait
        self.buttons = buttons  # B back, C continue, N cancel, M menu
        self.arrows = arrows  # up to two: (the point it ends at, its start in the box)
        self.entry = entry
        self.next_step = next_step
        self.sound = sound
        self.cancel = cancel
        self.links = links  # (line in twips, target step)


def steps():
    s = []
    # The introduction: what the tutorial is and how its box works.
    s.append(Step(100, "centre",
        ["#Bienvenue dans Puckforge !",
         "Ce tutoriel vous montre, pas à pas, comment dessiner un exercice, le classer dans votre banque "
         "d'exercices, le retrouver et bâtir une séance d'entraînement que vous pourrez imprimer.",
         "Pendant le tutoriel, seules les actions demandées fonctionnent : les autres sont ignorées.",
         "Cliquez sur Continuer pour passer à l'étape suivante."],
        ["#Welcome to Puckforge!",
         "This tutorial shows you, step by step, how to draw a drill, file it in your drill bank, find it "
         "again and build a practice plan you can print.",
         "During the tutorial only the actions a step asks for work: anything else is ignored.",
         "Click Continue to go to the next step."],
        buttons="CM", sound=1))
    s.append(Step(101, "centre",
        ["#Les boutons de cette boîte",
         "Continuer : l'étape suivante. Retour : l'étape précédente. Menu : choisir une partie du "
         "tutoriel. Annuler : quitter la partie en cours et revenir au menu.",
         "Quand une étape vous demande d'agir dans Puckforge, faites-le : le tutoriel continue de lui-même."],
        ["#The buttons of this box",
         "Continue: the next step. Back: the previous step. Menu: choose a part of the tutorial. "
         "Cancel: leave the current part and go back to the menu.",
         "When a step asks you to do something in Puckforge, do it: the tutorial then goes on by itself."],
        buttons="BCNM"))
    s.append(Step(102, "centre",
        ["#Trois parties",
         "Cliquez sur le nom d'une partie pour la commencer :",
         "      » Les modes d'opération",
         "      » L'édition d'un exercice",
         "      » La séance d'entraînement",
         "Continuer termine le tutoriel ; vous pourrez le reprendre quand vous voudrez par le menu Aide, "
         "Tutoriel."],
        ["#Three parts",
         "Click the name of a part to start it:",
         "      » The modes of operation",
         "      » Editing a drill",
         "      » The practice plan",
         "Continue ends the tutorial; you can run it again whenever you like from the Help menu, Tutorial."],
        buttons="BCM", next_step=5000, links=((675, 50), (900, 103), (1125, 151))))

    # Part 1: the modes of operation. Chosen from the menu, it starts wherever
    # the last part left the window (the practice part ends in practice mode):
    # its first step brings drill editing back (routine 6), so that the next
    # one can have the practice mode button clicked.
    s.append(Step(50, "under-toolbar",
        ["#Les modes d'opération",
         "Puckforge travaille en deux modes :",
         "– l'édition d'exercice, où vous dessinez vos exercices sur la surface de jeu ;",
         "– la séance d'entraînement, où vous assemblez une séance avec les exercices de votre banque.",
         "Deux boutons de la barre d'outils passent d'un mode à l'autre."],
        ["#The modes of operation",
         "Puckforge works in two modes:",
         "– drill editing, where you draw your drills on the playing surface;",
         "– practice, where you put a practice together from the drills of your bank.",
         "Two buttons of the toolbar switch from one mode to the other."],
        buttons="CNM", entry=6))
    s.append(Step(51, "under-toolbar",
        ["#Passer en mode séance",
         "Cliquez sur le bouton du mode Séance d'entraînement, dans la barre d'outils : c'est celui que "
         "montre la flèche."],
        ["#Switching to practice mode",
         "Click the Practice mode button of the toolbar: the arrow points to it."],
        allow=((98, 0), (47, 0)), wait=((98, 0), (47, 0)), buttons="NM",
        arrows=(("practice-mode", (360, 40)),)))
    s.append(Step(52, "practice",
        ["#Le mode séance d'entraînement",
         "La feuille montre maintenant la séance, section par section ; la palette du bas offre les "
         "commandes des sections.",
         "Revenez à l'édition d'exercice : cliquez sur le bouton du mode Édition d'exercice, dans la barre "
         "d'outils."],
        ["#Practice mode",
         "The sheet now shows the practice, section by section; the panel below holds the section "
         "commands.",
         "Go back to drill editing: click the Drill editing mode button of the toolbar."],
        # Reached by Back from the next step, in drill editing: practice mode
        # comes back (routine 5), so that the drill editing button can be clicked.
        allow=((97, 0), (27, 0)), wait=((97, 0), (27, 0)), buttons="NM", arrows=(("drill-mode", (24, 20)),),
        entry=5))
    s.append(Step(53, "centre",
        ["#Les aires de travail",
         "En édition d'exercice, cinq aires de travail (les boutons 1 à 5 de la barre d'outils) gardent "
         "chacune un exercice ouvert : passez de l'une à l'autre sans rien perdre.",
         "Un exercice compte jusqu'à neuf séquences, pour montrer la suite du jeu : les flèches Séq # de la "
         "barre d'outils passent de l'une à l'autre."],
        ["#Work areas",
         "In drill editing, five work areas (the buttons 1 to 5 of the toolbar) each keep a drill open: "
         "move from one to another without losing anything.",
         "A drill has up to nine sequences, to show how the play goes on: the Seq # arrows of the toolbar "
         "move from one to the next."],
        buttons="BCNM"))
    s.append(Step(54, "centre",
        ["#Cette partie est terminée",
         "Cliquez sur Continuer pour revenir au menu du tutoriel et choisir la partie suivante : "
         "l'édition d'un exercice."],
        ["#This part is over",
         "Click Continue to go back to the tutorial menu and choose the next part: editing a drill."],
        buttons="CM", entry=11, next_step=10010))

    # Part 2: a drill drawn, described, saved and opened again.
    s.append(Step(103, "palette-left",
        ["#L'édition d'un exercice",
         "Voici une feuille d'exercice neuve : deux catégories et un titre en haut, la surface de jeu à "
         "gauche et la description à droite (les flèches les montrent). La palette du bas contient les "
         "outils de dessin.",
         "Vous allez dessiner un exercice, le décrire et l'enregistrer dans votre banque d'exercices."],
        ["#Editing a drill",
         "Here is a new drill sheet: two categories and a title at the top, the playing surface on the "
         "left and the description on the right (the arrows point to them). The panel below holds the "
         "drawing tools.",
         "You are going to draw a drill, describe it and save it in your drill bank."],
        buttons="CNM", entry=1, arrows=(("rink-low", (150, 4)), ("description-low", (330, 4)))))
    s.append(Step(104, "right-low",
        ["#Les catégories",
         "Chaque exercice est classé sous deux catégories. Cliquez dans la case Catégorie 1 (la flèche la "
         "montre) et tapez, par exemple, Patinage ; puis, dans la case Catégorie 2, à droite, tapez "
         "Échauffement.",
         "Cliquez ensuite sur Continuer."],
        ["#Categories",
         "Every drill is filed under two categories. Click in the Category 1 box (the arrow points to it) "
         "and type, for instance, Skating; then, in the Category 2 box on the right, type Warm-up.",
         "Then click Continue."],
        allow=((83, 0), (83, 0)), buttons="BCNM", arrows=(("category-1", (60, 40)),)))
    s.append(Step(105, "right-low",
        ["#Le titre",
         "Cliquez dans la case Titre et donnez un nom à votre exercice, par exemple : Patinage en huit.",
         "Cliquez ensuite sur Continuer."],
        ["#The title",
         "Click in the Title box and give your drill a name, for instance: Figure-eight skating.",
         "Then click Continue."],
        allow=((83, 0), (83, 0)), buttons="BCNM", arrows=(("title", (60, 40)),)))
    s.append(Step(106, "right",
        ["#Choisir un trait",
         "La palette du bas offre les traits : patinage, patinage arrière, avec la rondelle, passe, lancer, "
         "pas de côté...",
         "Cliquez sur le premier bouton, le patinage : la flèche le montre."],
        ["#Choosing a line",
         "The panel below offers the lines: skating, backward skating, skating with the puck, pass, shot, "
         "side step...",
         "Click the first button, skating: the arrow points to it."],
        allow=((18, 0), (18, 0)), wait=((18, 0), NOTHING), buttons="NM", arrows=(("skating", (20, 200)),)))
    s.append(Step(107, "right",
        ["#Dessiner le trait",
         "Cliquez sur la surface de jeu là où le joueur part, puis à chaque virage.",
         "Pour finir le trait, cliquez avec le bouton droit de la souris."],
        ["#Drawing the line",
         "Click on the playing surface where the player starts, then at each turn.",
         "To end the line, click the right mouse button."],
        allow=((76, 0), (77, 0)), wait=((77, 0), NOTHING), buttons="NM", arrows=(("rink", (30, 112)),)))
    s.append(Step(108, "right",
        ["#Placer un joueur",
         "Les objets sont à droite des traits dans la palette : joueurs (cercles, X, triangles), rondelle, "
         "cônes, buts...",
         "Cliquez sur le joueur X que montre la flèche. Les chiffres et les lettres de la grille de droite "
         "ne placent pas de joueur : ils s'écrivent dans les cercles et les triangles."],
        ["#Placing a player",
         "The objects are right of the lines in the panel: players (circles, X's, triangles), puck, cones, "
         "goals...",
         "Click the X player the arrow points to. The numbers and letters of the grid on the right place "
         "no player: they go inside the circles and triangles."],
        allow=((67, 0), (122, 0)), wait=((67, 0), (122, 0)), buttons="NM", arrows=(("player-x", (200, 236)),)))
    # The step goes on once a player stands on the rink: reached again by Back
    # after the description was typed into, the X is no longer chosen, and a
    # click on the rink alone places nothing.
    s.append(Step(109, "right",
        ["#Placer un joueur",
         "Cliquez maintenant sur la surface de jeu, là où le joueur se tient.",
         "Aucun joueur n'apparaît ? Cliquez de nouveau sur le joueur X de la palette, puis sur la surface."],
        ["#Placing a player",
         "Now click on the playing surface where the player stands.",
         "No player appears? Click the X player of the panel again, then the surface."],
        allow=((76, 0), (67, 0)), wait=((76, 5), NOTHING), buttons="NM",
        arrows=(("rink", (30, 112)), ("player-x", (200, 236)))))
    s.append(Step(110, "palette-right",
        ["#La description",
         "Cliquez dans la case Description (la flèche la montre) et décrivez l'exercice : son déroulement, "
         "les consignes, les points clés. Le panneau qui s'ouvre à gauche dans la palette met le texte en "
         "forme.",
         "Cliquez ensuite sur Continuer."],
        ["#The description",
         "Click in the Description box (the arrow points to it) and describe the drill: how it runs, the "
         "instructions, the key points. The panel that opens on the left of the bottom panel formats the "
         "text.",
         "Then click Continue."],
        allow=((82, 0), (135, 0)), buttons="BCNM", arrows=(("description-low", (250, 4)),)))
    # A save refused for want of the categories or the title is no save: the
    # step stays, and lets the boxes of the sheet be typed into meanwhile.
    s.append(Step(111, "left-under-title",
        ["#Enregistrer l'exercice",
         "Cliquez sur le bouton Enregistrer de la barre d'outils, la disquette : la flèche le montre.",
         "Puckforge vous montre où l'exercice sera classé : confirmez.",
         "Il vous demande deux catégories et un titre ? Tapez-les en haut de la feuille, puis cliquez de "
         "nouveau sur Enregistrer."],
        ["#Saving the drill",
         "Click the Save button of the toolbar, the disk: the arrow points to it.",
         "Puckforge shows you where the drill will be filed: confirm.",
         "Asked for two categories and a title? Type them in their boxes at the top of the sheet, then "
         "click Save again."],
        allow=((89, 0), (83, 0)), wait=((89, 0), (35, 0)), buttons="NM", arrows=(("save", (90, 14)),)))
    s.append(Step(112, "toolbar-left",
        ["#Un nouvel exercice",
         "Votre exercice est maintenant dans votre banque d'exercices.",
         "Pour voir comment le retrouver, commencez un nouvel exercice : cliquez sur le bouton Nouveau, "
         "le premier de la barre d'outils."],
        ["#A new drill",
         "Your drill is now in your drill bank.",
         "To see how to find it again, start a new drill: click the New button, the first one of the "
         "toolbar."],
        allow=((87, 0), (41, 0)), wait=((87, 0), (41, 0)), buttons="NM", arrows=(("new", (60, 36)),)))
    s.append(Step(113, "toolbar-left",
        ["#Ouvrir un exercice",
         "La feuille est vide. Ouvrez votre exercice : cliquez sur le bouton Ouvrir de la barre d'outils, "
         "le dossier."],
        ["#Opening a drill",
         "The sheet is empty. Open your drill: click the Open button of the toolbar, the folder."],
        allow=((88, 0), (32, 0)), wait=((88, 0), (32, 0)), buttons="NM", arrows=(("open", (80, 36)),)))
    s.append(Step(114, "palette-left",
        ["#Ouvrir un exercice",
         "Dans la fenêtre qui s'est ouverte en haut, cliquez sur votre exercice dans la liste, puis sur le "
         "bouton ▶, en haut à gauche de la fenêtre.",
         "Votre exercice n'est pas dans la liste ? Il n'a pas été enregistré : reprenez la partie « Mode "
         "Édition d'exercice » (Menu)."],
        ["#Opening a drill",
         "In the window that opened at the top, click your drill in the list, then the ▶ button at the top "
         "left of the window.",
         "Your drill is not in the list? It was not saved: play the part “Drill editing mode” again (Menu)."],
        allow=((127, 0), (127, 0)), wait=((127, 0), NOTHING), buttons="NM"))
    s.append(Step(115, "palette-left",
        ["#Bravo !",
         "Voici votre exercice, ouvert de nouveau : vous savez le dessiner, le décrire, l'enregistrer dans "
         "votre banque et le retrouver."],
        ["#Well done!",
         "Here is your drill, open again: you can now draw a drill, describe it, save it in your bank and "
         "find it again."],
        buttons="CM"))
    s.append(Step(116, "centre",
        ["#Cette partie est terminée",
         "Cliquez sur Continuer pour revenir au menu et préparer une séance d'entraînement avec cet "
         "exercice."],
        ["#This part is over",
         "Click Continue to go back to the menu and build a practice with this drill."],
        buttons="CM", entry=8, next_step=10010))

    # Part 3: a practice of two sections, saved and seen in the print preview.
    s.append(Step(151, "practice",
        ["#La séance d'entraînement",
         "Voici une séance neuve. Sa première section est l'en-tête : l'équipe, la date, le lieu et un "
         "tableau pour le plan de la séance. Les sections suivantes reçoivent les exercices.",
         "Cliquez dans la case à droite d'Équipe (la flèche la montre), tapez le nom de votre équipe, puis "
         "cliquez sur Continuer."],
        ["#The practice plan",
         "Here is a new practice. Its first section is the header: team, date, place and a table for the "
         "outline of the session. The next sections take the drills.",
         "Click in the box right of Team (the arrow points to it), type your team's name, then click "
         "Continue."],
        allow=((11, 0), (11, 0)), buttons="CNM", entry=4, arrows=(("team", (24, 20)),)))
    s.append(Step(152, "practice-left",
        ["#La section suivante",
         "L'en-tête occupe toute la première page : la section suivante est la première de la page 2. "
         "Passez-y : cliquez sur le bouton > de Section suivante, dans la palette du bas. La palette "
         "affichera alors Page # 2 et Section # 1."],
        ["#The next section",
         "The header takes the whole first page: the next section is the first one of page 2. Go to it: "
         "click the > button of Next Section, in the panel below. The panel will then read Page # 2 and "
         "Section # 1."],
        allow=((66, 0), (66, 0)), wait=((66, 0), NOTHING), buttons="NM", arrows=(("next-section", (338, 136)),)))
    s.append(Step(153, "practice-low",
        ["#Un exercice de la banque",
         "Cette section est vide. Cliquez sur « Charger exercice » dans la palette du bas (la flèche le "
         "montre) pour y mettre l'exercice enregistré. Banque vide ? Faites d'abord la partie « Mode Édition "
         "d'exercice » (Menu)."],
        ["#A drill from the bank",
         "This section is empty. Click “Load drill” in the panel below (the arrow points to it) to put the "
         "drill you saved in it. No drill in your bank yet? Play the part “Drill editing mode” first (Menu)."],
        allow=((70, 0), (70, 0)), wait=((70, 0), NOTHING), buttons="NM", arrows=(("load-drill", (206, 140)),)))
    s.append(Step(154, "practice-low",
        ["#Un exercice de la banque",
         "Dans la fenêtre qui s'est ouverte en haut, cliquez sur votre exercice, puis sur le bouton ▶, en "
         "haut à gauche de la fenêtre."],
        ["#A drill from the bank",
         "In the window that opened at the top, click your drill, then the ▶ button at the top left of the "
         "window."],
        allow=((127, 0), (127, 0)), wait=((127, 0), NOTHING), buttons="NM"))
    s.append(Step(155, "practice-left-low",
        ["#La deuxième section",
         "L'exercice occupe toute la page 2. Passez à la section suivante, la première de la page 3 : "
         "cliquez de nouveau sur le bouton > de Section suivante."],
        ["#The second section",
         "The drill takes the whole of page 2. Go to the next section, the first one of page 3: click the > "
         "button of Next Section again."],
        allow=((66, 0), (66, 0)), wait=((66, 0), NOTHING), buttons="NM", arrows=(("next-section", (338, 100)),)))
    s.append(Step(156, "practice-right",
        ["#Un patron d'exercice",
         "Cette fois, partez d'une feuille vide : cliquez sur le bouton « Charger patron » de la palette "
         "du bas (la flèche le montre) et choisissez le patron « Patron Exerc #2_Couleur »."],
        ["#A drill template",
         "This time, start from an empty sheet: click the “Load template” button of the panel below (the "
         "arrow points to it) and choose the template “Drill Template #2_Color”."],
        allow=((71, 0), (71, 0)), wait=((71, 0), NOTHING), buttons="NM", arrows=(("load-template", (160, 168)),)))
    s.append(Step(157, "practice",
        ["#Le titre de la section",
         "Cliquez dans la case Titre de la section (la flèche la montre) et tapez, par exemple : Retour au "
         "calme. Vous pourriez aussi y dessiner, comme en édition d'exercice.",
         "Cliquez ensuite sur Continuer."],
        ["#The section's title",
         "Click in the Title box of the section (the arrow points to it) and type, for instance: Cool-down. "
         "You could draw in it too, as in drill editing.",
         "Then click Continue."],
        allow=((83, 0), (83, 0)), buttons="BCNM", arrows=(("section-title", (24, 20)),)))
    s.append(Step(158, "toolbar-left",
        ["#Enregistrer la séance",
         "Cliquez sur le bouton Enregistrer de la barre d'outils (la flèche le montre) et donnez un titre à "
         "votre séance."],
        ["#Saving the practice",
         "Click the Save button of the toolbar (the arrow points to it) and give your practice a title."],
        allow=((89, 0), (35, 0)), wait=((89, 0), (35, 0)), buttons="NM", arrows=(("save", (100, 36)),)))
    s.append(Step(159, "palette-foot",
        ["#Voir la séance avant de l'imprimer",
         "Cliquez sur le bouton Imprimer de la barre d'outils (la flèche le montre) : la fenêtre "
         "d'impression montre l'aperçu de la séance. Fermez-la ensuite : vous imprimerez quand vous voudrez."],
        ["#Seeing the practice before printing it",
         "Click the Print button of the toolbar (the arrow points to it): the print window shows a preview "
         "of the practice. Then close it: you can print whenever you like."],
        allow=((94, 0), (33, 0)), wait=((94, 0), (33, 0)), buttons="NM", arrows=(("print-practice", (240, 4)),)))
    s.append(Step(160, "centre",
        ["#Bravo !",
         "Votre séance de deux exercices est enregistrée et vous l'avez vue à l'écran avant de "
         "l'imprimer.",
         "Cliquez sur Continuer pour revenir au menu du tutoriel."],
        ["#Well done!",
         "Your practice of two drills is saved, and you have seen it on the screen before printing it.",
         "Click Continue to go back to the tutorial menu."],
        buttons="CM", entry=9, next_step=10010))
    return s


def rtf_escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                out.append("\\u%d?" % ord(ch))
    return "".join(out)


def rtf(paragraphs):
    """The step's text as the rich text box writes it: Arial 10, a title in blue bold."""
    body = []
    for p in paragraphs:
        if p.startswith("#"):
            body.append("\\cf1\\b\\fs24 " + rtf_escape(p[1:]) + "\\cf0\\b0\\fs20\\par")
        else:
            body.append(rtf_escape(p) + "\\par")
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
            "{\\colortbl ;\\red0\\green70\\blue150;}\r\n"
            "\\pard\\f0\\fs20 " + "\r\n".join(body) + "}")


def record(step, english):
    """The 58 value lines of a step."""
    def flag(v):
        return "True" if v else "False"
    if step is None:
        # An unused step; its arrows have the width the editor gives every step it shows.
        values = ["0"] * 4 + ["False"] + ["0"] * 9 + ["0", ""] + ["0", "0"] + ["False"] * 4 + ["0"]
        values += ["False"] + ["0"] * 4 + ["2"] + ["False"] + ["0"] * 4 + ["2"] + ["0"] * 8 + ["0"] * 15
        return values
    left, top, w, h, position, tw, th = PLACES[step.place][:7]
    button_offset = PLACES[step.place][7] if len(PLACES[step.place]) > 7 else 0
    text = rtf(step.en if english else step.fr)
    (a1, s1), (a2, s2) = step.allow
    (w1, t1), (w2, t2) = step.wait
    values = [str(a1), str(s1), str(a2), str(s2), "True", str(left), str(top), str(w), str(h), "16777215",
              str(position), str(tw), str(th), "13163719", str(len(text)), text, str(tw), str(th)]
    values += [flag("B" in step.buttons), flag("C" in step.buttons), flag("N" in step.buttons),
               flag("M" in step.buttons), str(button_offset)]
    for k in range(2):
        if k < len(step.arrows):
            point, (x1, y1) = step.arrows[k]
            px, py = POINTS[point]
            values += ["True", str(x1), str(y1), str(px - left), str(py - top), "2"]
        else:
            values += ["False", "0", "0", "0", "0", "2"]
    values += [str(w1), str(t1), str(w2), str(t2), str(step.entry), str(step.next_step), str(step.sound),
               str(step.cancel)]
    links = list(step.links) + [None] * (5 - len(step.links))
    for link in links:
        values += ["1", str(link[0]), str(link[1])] if link else ["0", "0", "0"]
    return values


def script(english):
    table = {st.number: st for st in steps()}
    lines = ["Puckforge Tutorial file"]
    for n in range(1, STEPS + 1):
        lines += record(table.get(n), english)
    return "".join(line + "\r\n" for line in lines)


# The event list of the editor's pickers: code, sub-code, description (French,
# as the editor is). Every pair the scripts use is there.
CODES = [
    (0, 0, "Aucune restriction / n'importe quel événement"),
    (999, 0, "Rien de permis / aucun événement"),
    (1, 0, "Clic dans la palette de dessin"),
    (2, 0, "Touche tapée dans la palette de dessin"),
    (3, 0, "Choix dans une liste de catégories"),
    (3, 1, "Choix dans la liste des catégories 1"),
    (3, 2, "Choix dans la liste des catégories 2"),
    (4, 0, "Bouton de couleur de la palette"),
    (6, 0, "Bouton Options de la palette"),
    (7, 0, "Clic ou touche sur la feuille"),
    (8, 0, "Bouton Effacer la surface de jeu"),
    (9, 0, "Bouton Effacer le texte"),
    (10, 0, "Bouton Main levée"),
    (11, 0, "Case d'en-tête de la séance (focus)"),
    (12, 0, "Importation : enregistrer l'exercice"),
    (13, 0, "Importation : passer l'exercice"),
    (14, 0, "Importation : arrêter"),
    (15, 0, "Bouton de lettre"),
    (16, 0, "Bout de ligne"),
    (17, 0, "Mode ligne droite"),
    (18, 0, "Choix d'un trait"),
    (18, 1, "Choix d'un trait courbe"),
    (19, 0, "Menu À propos"),
    (20, 0, "Menu Créer archive"),
    (21, 0, "Gestion des banques d'exercices"),
    (22, 0, "Menu Supprimer un exercice"),
    (23, 0, "Menu Supprimer une séance"),
    (24, 0, "Menu Description en lignes"),
    (26, 0, "Menu Exporter des exercices"),
    (27, 0, "Menu Mode édition d'exercice"),
    (28, 0, "Menu Éditer les catégories"),
    (29, 0, "Menu Courriel"),
    (31, 0, "Menu Quitter"),
    (32, 0, "Menu Ouvrir"),
    (33, 0, "Menu Imprimer"),
    (34, 0, "Menu Configuration de l'imprimante"),
    (35, 0, "Menu Enregistrer"),
    (36, 0, "Menu Enregistrer sous"),
    (37, 0, "Menu Position des buts"),
    (38, 0, "Menu Aide"),
    (39, 0, "Menu Importer"),
    (40, 0, "Menu Gestion des patrons"),
    (41, 0, "Menu Nouvel exercice"),
    (42, 0, "Menu Nouvelle séance"),
    (45, 0, "Menu Exporter l'image de l'exercice"),
    (46, 0, "Menu Exporter la séance"),
    (47, 0, "Menu Mode séance d'entraînement"),
    (48, 0, "Menu Préférences"),
    (52, 0, "Menu Restaurer archive"),
    (54, 0, "Menu Exporter l'image de la surface"),
    (55, 0, "Menu Astuces du jour"),
    (56, 0, "Menu Transfert vers un autre patron"),
    (58, 0, "Menu Tutoriel d'intro complet"),
    (60, 0, "Menu Site web"),
    (61, 0, "Modification d'un élément terminée"),
    (62, 0, "Glisser l'échantillon de l'outil"),
    (63, 0, "Bouton Modifier la sélection"),
    (64, 0, "Bouton Moins large"),
    (65, 0, "Page suivante"),
    (66, 0, "Section suivante"),
    (67, 0, "Choix d'un objet"),
    (68, 0, "Bouton Plus large"),
    (69, 0, "Insérer une section"),
    (70, 0, "Charger un exercice dans la section"),
    (71, 0, "Charger un patron dans la section"),
    (72, 0, "Retirer une section"),
    (73, 0, "Page précédente"),
    (74, 0, "Section précédente"),
    (75, 1, "Touche Échap sur la surface"),
    (75, 2, "Touche Suppr sur la surface"),
    (75, 3, "Touche + sur la surface"),
    (75, 4, "Touche - sur la surface"),
    (75, 5, "Lettre tapée sur la surface"),
    (76, 0, "Clic gauche sur la surface"),
    (76, 1, "Trait sélectionné"),
    (76, 2, "Objet sélectionné"),
    (76, 3, "Objet modifié choisi"),
    (76, 4, "Trait modifié choisi"),
    (76, 5, "Objet placé sur la surface"),
    (77, 0, "Clic droit sur la surface"),
    (78, 0, "Début de glisser sur la surface"),
    (80, 1, "Déposer sur la surface"),
    (81, 0, "Glisser terminé"),
    (82, 0, "Description (focus, clic)"),
    (83, 0, "Case de texte de la feuille (focus)"),
    (84, 0, "Exporter des exercices (liste du bouton)"),
    (85, 0, "Exporter la séance (liste du bouton)"),
    (86, 0, "Nouveau d'après un patron (liste du bouton)"),
    (87, 0, "Barre d'outils : Nouveau"),
    (88, 0, "Barre d'outils : Ouvrir"),
    (89, 0, "Barre d'outils : Enregistrer"),
    (90, 0, "Barre d'outils : Enregistrer sous"),
    (91, 0, "Barre d'outils : Supprimer"),
    (92, 0, "Barre d'outils : Importer"),
    (93, 0, "Barre d'outils : Exporter"),
    (94, 0, "Barre d'outils : Imprimer"),
    (95, 0, "Barre d'outils : Catégories"),
    (96, 0, "Barre d'outils : Transfert de patron"),
    (97, 0, "Barre d'outils : Mode édition d'exercice"),
    (98, 0, "Barre d'outils : Mode séance d'entraînement"),
    (100, 0, "Barre d'outils : Aide"),
    (110, 0, "Mode : édition, rien de sélectionné"),
    (111, 0, "Mode : trait sélectionné"),
    (112, 0, "Mode : objet sélectionné"),
    (113, 0, "Mode : début de glisser"),
    (114, 0, "Mode : glisser en modification"),
    (115, 0, "Mode : modification"),
    (116, 0, "Mode : dessin d'un trait"),
    (117, 0, "Mode : séance d'entraînement"),
    (118, 0, "Mode : importation"),
    (119, 0, "Trait déplacé (souris)"),
    (120, 0, "Trait relâché"),
    (121, 0, "Objet déposé"),
    (122, 0, "Choix du cercle"),
    (123, 0, "Bouton de lettre 3"),
    (124, 0, "Flèche de la liste des catégories 1"),
    (125, 0, "Flèche de la liste des catégories 2"),
    (126, 0, "Mode de modification (commandes de modification)"),
    (127, 0, "Bouton Ouvrir de la fenêtre des exercices"),
    (128, 0, "Importation : exercice précédent"),
    (129, 0, "Barre d'outils : Zoom / importation : arrêter la séance"),
    (130, 0, "Barre d'outils : Banques / importation : enregistrer la séance"),
    (131, 0, "Séquence importée précédente"),
    (132, 0, "Choix de la banque / séquence importée suivante"),
    (133, 0, "Menu Insérer une séquence"),
    (134, 0, "Séquence précédente ou suivante / bouton En-tête"),
    (135, 0, "Fermer le panneau du texte"),
    (136, 0, "Bouton Logo"),
    (137, 0, "Bouton Image PLUS / menu Copier la séquence"),
    (138, 0, "Clic sur une section de la page"),
    (139, 0, "Flèches des pages / menu Coller la séquence"),
    (140, 0, "Menu Guide / menu Effacer la séquence"),
    (141, 0, "Menu Taille 800"),
    (142, 0, "Menu Effacer l'aire de travail"),
    (143, 0, "Enregistrer l'exercice de la section"),
    (144, 0, "Importation : voir le conflit"),
    (145, 0, "Bouton d'aire de travail"),
    (146, 0, "Barre d'outils : Options de la surface"),
    (555, 0, "Boutons des fenêtres d'ouverture d'exercice"),
]


def codes():
    return "".join("%d\t%d\t%s\r\n" % c for c in CODES)


def used_pairs():
    pairs = set()
    for st in steps():
        pairs.update(st.allow)
        pairs.update(st.wait)
    return pairs


if __name__ == "__main__":
    missing = used_pairs() - {(c, s) for c, s, _ in CODES}
    assert not missing, "pairs used by the scripts but missing from TutCodes.txt: %s" % sorted(missing)
    for name, english in (("PFtut_Fr.ptu", False), ("PFtut_En.ptu", True)):
        with open(os.path.join(DATA, name), "wb") as f:
            f.write(script(english).encode("utf-8"))
    with open(os.path.join(DATA, "TutCodes.txt"), "wb") as f:
        f.write(codes().encode("utf-8"))
