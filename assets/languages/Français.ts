<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Imprimer</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>(pour accords de 4 à 7 sons et voicings)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(Elle remplacera celle enregistrée auparavant.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>octaves</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>Voicings à 2 mains</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>De 3 à 7 sons</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Triades</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>Accords de 4 à 7 sons/voicings à 2 mains&#xa0;: identifier le groupe</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Accords de 4 sons</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Accords de 5 sons</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Accords de 6 sons</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Accords de 7 sons</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Passage</translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>descendant</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Fond. de l’accord</translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>Nombre d’accords</translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Accord&#xa0;</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Accord</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Ambitus</translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Utilisateur</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Affichage</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Tempo d’arpège</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Question</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Entraînement réussi</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>ascendant</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Choisis</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>Travail libre</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Contenu</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>Sélection&#xa0;?</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Disponibles</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>au choix</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automatique</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Registre</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>Identifier</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>accentuée</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>Former</translation>
    </message>
    <message id="189s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Date</translation>
    </message>
    <message id="194s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>direct</translation>
    </message>
    <message id="196s">
        <source></source>
        <translation>Les réglages enregistrés sont illisibles. Veuillez commencer un nouvel entraînement.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>7e dom., alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>7e de dominante</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>7e de dominante, alt.</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Réglages</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>FIN</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Résultats</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>Faux</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>fixe (la3&#xa0;=&#xa0;440&#xa0;Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Diapason</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Résultat global</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>fixe</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>simultanées (sans&#xa0;arpège)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Accueil</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Fondamentale</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Groupe</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Groupes d’accords</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Demi-diminué</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>élevé</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Identifier les accords de jazz&#xa0;</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Identifier les accords de jazz&#xa0;</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Types d’accords</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Timbre</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Essai du son</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>lent</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>Case</translation>
    </message>
    <message id="379s">
        <source></source>
        <translation>Majeur 7</translation>
    </message>
    <message id="380s">
        <source></source>
        <translation>Majeur 7, alt.</translation>
    </message>
    <message id="383s">
        <source></source>
        <extracomment>the next task is asked for</extracomment>
        <translation>manuel</translation>
    </message>
    <message id="394s">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="395s">
        <source></source>
        <translation>au moins 1&#xa0;!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>au moins 2&#xa0;!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>moyen</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>Mineur 7</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Mineur tonique</translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>Question suivante</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>bas</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>N°</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>chiffrage seul</translation>
    </message>
    <message id="432s">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="438s">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="461s">
        <source></source>
        <extracomment>the minutes with 394 and the seconds with 480 follow</extracomment>
        <translation>Reste&#xa0;:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Questions restantes&#xa0;:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Juste</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Sens</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>rapide</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>très élevé</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>très lent</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>très bas</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>très rapide</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>Enregistrer votre progression dans l’entraînement&#xa0;?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>Jouer</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Voix</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>Notes + chiffrage</translation>
    </message>
    <message id="547s">
        <source></source>
        <translation>Tempo</translation>
    </message>
    <message id="550s">
        <source></source>
        <translation>Test</translation>
    </message>
    <message id="551s">
        <source></source>
        <translation>Afficher l’état du test</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Masquer l’état du test</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Entraînement (nouveau)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Entraînement (suite)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Progression</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Type d’exercice</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Mode de travail</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>sans accent</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>un par voix</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>variable</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>Diminué</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>du grave à l’aigu</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>variable</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>aléatoire</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>Continuer</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>Réécouter</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>Réécouter (contrôle)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>Trop difficile&#xa0;!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>Retour</translation>
    </message>
    <message id="671s">
        <source></source>
        <extracomment>MIDI note 36</extracomment>
        <translation>do1</translation>
    </message>
    <message id="672s">
        <source></source>
        <extracomment>MIDI note 48</extracomment>
        <translation>do2</translation>
    </message>
    <message id="673s">
        <source></source>
        <extracomment>MIDI note 60</extracomment>
        <translation>do3</translation>
    </message>
    <message id="674s">
        <source></source>
        <extracomment>MIDI note 72</extracomment>
        <translation>do4</translation>
    </message>
    <message id="675s">
        <source></source>
        <extracomment>MIDI note 84</extracomment>
        <translation>do5</translation>
    </message>
    <message id="676s">
        <source></source>
        <extracomment>MIDI note 96</extracomment>
        <translation>do6</translation>
    </message>
    <message id="699s">
        <source></source>
        <extracomment>the version number follows</extracomment>
        <translation>version</translation>
    </message>
    <message id="700s">
        <source></source>
        <extracomment>stands between the two parts of a window title and after the heading 95</extracomment>
        <translation>:</translation>
    </message>
    <message id="702s">
        <source></source>
        <extracomment>between two notes</extracomment>
        <translation>à</translation>
    </message>
    <message id="720s">
        <source></source>
        <extracomment>first of four lines of one message</extracomment>
        <translation>Malheureusement, une erreur s’est produite.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>Elle a été consignée dans le journal de Melvado.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>L’opération en cours s’arrête ici et la fenêtre va se fermer.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Veuillez réessayer. Si cela ne suffit pas, adressez-vous à votre professeur.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>Un instant, s’il vous plaît&#xa0;!</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Oui</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>Non</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>Le programme a rencontré une erreur qu’il ne peut pas résoudre&#xa0;; il va s’arrêter.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>Aucun cadre n’est marqué pour un test. Faites un clic droit sur les cadres dont le test doit imposer les réglages et choisissez «&#xa0;Examen&#xa0;».</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>Le fichier de test n’a pas pu être enregistré.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>Le fichier de test est illisible. Les réglages restent inchangés.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Ligne</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>colonne</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>Ces réglages du fichier de test n’existent pas ici et ont été ignorés&#xa0;:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>tout choisir</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>tout retirer</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>Vos entraînements enregistrés dans %1 proviennent d’une version plus récente de ce programme. Ils ont été laissés tels quels. Vous pouvez travailler, mais ce que vous enregistrez maintenant sera perdu à la fermeture du programme. Veuillez installer la version plus récente.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>L’emplacement de vos entraînements enregistrés, %1, est inutilisable (%2). Vous pouvez travailler, mais ce que vous enregistrez maintenant sera perdu à la fermeture du programme. Vérifiez que le dossier existe et que vous avez le droit d’y écrire, puis relancez le programme.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Un autre programme utilise vos entraînements enregistrés dans %1 et ne les a pas libérés à temps. Rien n’a été modifié. Fermez l’autre programme et réessayez.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>Vos entraînements enregistrés dans %1 peuvent être lus, mais pas modifiés. Ils ont été laissés tels quels. Vous pouvez travailler, mais ce que vous enregistrez maintenant sera perdu à la fermeture du programme. Autorisez l’écriture pour le fichier et son dossier, puis relancez le programme.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>L’enregistrement dans %1 a échoué&#xa0;: le disque est probablement plein (%2). Ce que vous aviez enregistré auparavant est intact, et ce que vous venez d’enregistrer est conservé jusqu’à la fermeture du programme. Libérez de la place sur le disque, puis enregistrez de nouveau.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>Le fichier de vos entraînements enregistrés, %1, est endommagé et n’a pas pu être lu. Il a été conservé sous le nom %2, et un nouveau fichier vide a été créé. Si vous avez une copie de sauvegarde du fichier, restaurez-la dans la fenêtre de Melvado avec « Restaurer une copie… ».</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>Une donnée enregistrée (%1) est endommagée et n’a pas pu être lue. Elle a été conservée sous le nom %2. Les réglages reprennent leurs valeurs habituelles&#xa0;; tout le reste de vos enregistrements est intact.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>Le serveur des entraînements enregistrés, %1, est injoignable (%2). Vous pouvez travailler. Ce que vous enregistrez maintenant est gardé sur cet ordinateur et sera transmis au serveur dès son retour, même si vous relancez le programme un autre jour.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>Vos entraînements enregistrés dans %1 sont illisibles pour le moment (%2). Rien n’a été modifié. Vous pouvez travailler&#xa0;; pour les poursuivre, relancez le programme plus tard.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>L’adresse du serveur des entraînements enregistrés (MELVADO_STORE) est illisible. Rien n’a été créé ni modifié. Vous pouvez vous exercer, mais ce que vous enregistrez maintenant sera perdu à la fin du programme. Écrivez-la sous la forme postgresql://utilisateur:motdepasse@machine/base, puis relancez le programme.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>Le serveur des entraînements enregistrés, %1, est inutilisable (%2). Vous pouvez travailler, mais ce que vous enregistrez maintenant sera perdu à la fermeture du programme. Prévenez la personne responsable des ordinateurs ou relancez le programme plus tard.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>Un entraînement gardé sur cet ordinateur pendant que le serveur était injoignable vient d’être transmis à %1. Un entraînement plus récent y avait été enregistré entre-temps et reste valable ; celui de cet ordinateur a été gardé à côté, sous un nom qui se termine par %2. La personne qui s’occupe du serveur peut le récupérer.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>Ce que vous avez enregistré n’a pas pu être écrit dans %1 pour le moment (%2). C’est gardé sur cet ordinateur et sera transmis dès que possible, même si vous relancez le programme un autre jour.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>%1, ajouté sur cet ordinateur pendant que le serveur était injoignable, n’a pas pu y être ajouté&#xa0;: le numéro %2 appartient à %3. Vérifiez le numéro et ajoutez de nouveau l’utilisateur.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>Le fichier dans lequel cet ordinateur garde ce que le serveur n’a pas encore reçu, %1, est endommagé ou provient d’une autre version de ce programme et n’a pas pu être lu. Il a été conservé sous le nom %2, et un nouveau fichier vide a été créé. Veuillez prévenir la personne qui s’occupe des ordinateurs.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>Le fichier %1 n’est pas une copie de sauvegarde d’entraînements enregistrés. Rien n’a été modifié.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>La copie de sauvegarde %1 est endommagée (%2). Rien n’a été modifié.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>La copie de sauvegarde %1 provient d’une version plus récente de ce programme. Rien n’a été modifié. Installez la version plus récente.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Un autre programme utilise les entraînements enregistrés dans %1. Rien n’a été modifié. Fermez l’exercice et tout autre programme qui les utilise, puis réessayez.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>La copie de sauvegarde %1 n’a pas pu être restaurée (%2). Ce qui était enregistré est toujours là, tel quel.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>Le fichier %1 est celui qui est utilisé actuellement. Choisissez une copie de sauvegarde de ce fichier.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>L’exercice reste muet&#xa0;: le fichier des sons d’instruments (soundfont) est endommagé&#xa0;: %1. Réinstallez le paquet fluid-soundfont-gm, puis relancez le programme.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>L’exercice reste muet&#xa0;: le fichier des sons d’instruments (soundfont) est introuvable. Installez le paquet fluid-soundfont-gm, puis relancez le programme.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>L’exercice reste muet&#xa0;: aucune sortie audio n’a été trouvée (essai&#xa0;: %1). Vérifiez que des haut-parleurs ou un casque sont branchés et sélectionnés dans les réglages audio du système, puis relancez le programme.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>La sortie audio ne répond plus. Vérifiez les haut-parleurs ou le casque, ainsi que les réglages audio du système, puis réessayez.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>Le périphérique MIDI «&#xa0;%1&#xa0;» n’est plus là. Vérifiez son câble et qu’il est bien allumé, puis réessayez.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>Le périphérique MIDI numéro %1 n’existe pas&#xa0;; nombre de périphériques présents&#xa0;: %2. Choisissez un autre périphérique MIDI dans Melvado.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>La soundfont choisie, %1, est introuvable ou endommagée. %2 est jouée à sa place. Choisissez une autre soundfont dans Melvado.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>Le compte rendu de votre exercice n’a pas pu être enregistré dans le dossier %1 (%2). Il a été enregistré sous %3 à la place. Vérifiez que le dossier existe, que vous avez le droit d’y écrire et que le disque n’est pas plein.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>Le compte rendu de votre exercice n’a pas pu être enregistré, ni dans le dossier %1 (%2), ni dans le dossier propre au programme. Libérez de la place sur le disque et réessayez, ou choisissez un autre dossier. D’ici là il est conservé, mais pas au-delà de la fin du programme.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Réessayer</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Autre dossier…</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Abandonner le compte rendu</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Enregistrer le compte rendu</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>Le compte rendu n’a pas pu être enregistré sous %1 (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Restaurer une copie…</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Choisir une copie de sauvegarde</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>Mettre la copie de sauvegarde %1 (dernière modification : %2) à la place de %3 ? Les utilisateurs, les réglages, les entraînements et le journal seront alors ceux de la copie. Ce qui est enregistré maintenant est conservé sous un autre nom.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>La copie de sauvegarde %1 a été restaurée. Ce qui était enregistré avant a été conservé sous le nom %2.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>Le fichier de langue %1 est illisible et n’est pas pris en compte. S’il fait partie du programme, réinstallez le programme.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>Les textes de ce programme n’ont pas été trouvés dans la langue choisie&#xa0;; c’est pourquoi «&#xa0;VOID&#xa0;» s’affiche à leur place. Réinstallez le programme ou lancez-le dans une autre langue.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>Le fichier de langue %1 est plus grand qu’une langue ne peut l’être (%2 Ko au plus) et n’est pas pris en compte.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>Le fichier de langue %1 demande d’autres fichiers et n’est pas pris en compte. Tous les mots d’une langue doivent être dans un seul fichier.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>Le fichier de langue %1 est endommagé et n’est pas pris en compte. Recréez-le à partir de sa source ou retirez-le de son dossier.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>D’autres fichiers de langue ont des défauts et ne sont pas pris en compte non plus : %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado est déjà ouvert, mais ne répond pas. S’il est seulement occupé, attendez. Voulez-vous l’arrêter et le relancer ? Ce qui n’y est pas encore enregistré peut être perdu.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>L’exercice est déjà ouvert, mais ne répond pas. S’il est seulement occupé, attendez. Voulez-vous l’arrêter et le relancer ? Ce qui n’y est pas encore enregistré peut être perdu.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>Il n’a pas pu être arrêté. Fermez votre session sur cet ordinateur, ouvrez-la de nouveau, puis relancez le programme.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>L’exercice ne répond pas. S’il est seulement occupé, attendez. Voulez-vous l’arrêter ? Ce qui n’y est pas encore enregistré peut être perdu.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>L’entraînement n’a pas pu être enregistré. Réessayer ?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>Aucune imprimante n’est installée. La page a été enregistrée sous %1.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>L’imprimante %1 n’a pas accepté la page : %2. Vérifiez qu’elle est allumée et branchée, puis imprimez de nouveau.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>L’imprimante %1 n’est pas prête. Vérifiez qu’elle est allumée et branchée et qu’elle a du papier, puis imprimez de nouveau.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>Aucune imprimante n’est installée, et la page n’a pas pu non plus être enregistrée dans le dossier %1 (%2). Vérifiez que vous avez le droit d’y écrire et que le disque n’est pas plein.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>Il n’y a plus de son. L’horloge est arrêtée et rien n’est compté. Dès que le son revient, l’exercice reprend de lui-même et rejoue la tâche en cours. Vérifiez les haut-parleurs, le casque ou le périphérique MIDI.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Sommaire</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Retour</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Suivant</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>La page « %1 » de l’aide est introuvable. Les pages d’aide sont recherchées dans : %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Travail auditif</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>Qui s’exerce ?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Personne (sans nom)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Créer…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Modifier…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Retirer…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Langue</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Sortie audio</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Synthétiseur intégré</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (non branché)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Tester le son</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Choisir une soundfont…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>Soundfont du système</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>Soundfont : %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>La soundfont du système est jouée.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>%1 n’est pas branché. Le synthétiseur intégré joue à sa place.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>Un accord est en train d’être joué…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>L’essai du son joue un accord et indique ce qu’il est devenu.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Journal</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Quitter</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Aide</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Démarrage…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Modifier l’utilisateur</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Nom</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>Prénom</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Numéro d’étudiant</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>Retirer %1 de la liste ? Les entraînements enregistrés sont conservés : la personne qui sera de nouveau inscrite avec ce numéro les poursuivra.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>La soundfont %1 est introuvable. Celle du système est jouée à sa place.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Veuillez saisir le numéro d’étudiant : les entraînements sont enregistrés sous ce numéro.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>Le numéro d’étudiant est trop long. Il peut comporter jusqu’à %1 caractères.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>Le nom est trop long. Le nom et le prénom peuvent comporter chacun jusqu’à %1 caractères.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>« %1 » ne peut pas être un numéro d’étudiant. Veuillez en choisir un autre.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>Le numéro d’étudiant %1 est déjà dans la liste. Choisissez cet utilisateur ou saisissez un autre numéro.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>Le fichier %1 n’est pas une soundfont utilisable, ou il est endommagé. La soundfont reste inchangée.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Choisir une soundfont</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>Aucun son n’est sorti du programme.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>L’accord est sorti du programme : le synthétiseur intégré a joué %1 notes par %2, avec la soundfont %3.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>L’accord est sorti du programme : le synthétiseur intégré a joué par %1, avec la soundfont %2, à un niveau de %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>Si vous n’entendez toujours rien : allumez les haut-parleurs ou branchez le casque, montez le volume et sélectionnez-les dans les réglages audio du système.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>Le synthétiseur n’a pas été prêt à temps : l’ordinateur est très occupé, ou la soundfont est très volumineuse. Réessayez.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>%1 s’est ouvert mais n’a accepté aucun son. Un autre programme bloque peut-être la carte son : fermez-le ou choisissez une autre sortie dans les réglages audio du système.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>La soundfont %1 n’a pas de son de piano. Choisissez une autre soundfont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>L’accord est sorti du programme : le périphérique MIDI « %1 » a accepté %2 messages sans erreur.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>Si vous n’entendez toujours rien : vérifiez que l’appareil est allumé, que son volume est suffisant et qu’il joue ce qui arrive sur le canal 1.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>Le périphérique MIDI « %1 » est inaccessible. Vérifiez son câble et qu’il est bien allumé, ou choisissez une autre sortie.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>L’exercice s’est terminé de façon inattendue. Ce qui avait été enregistré auparavant est intact. Voulez-vous voir la fin du journal ?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>L’exercice est déjà ouvert. Après OK, sa fenêtre passe au premier plan.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>L’exercice n’a pas pu démarrer (%1). Réinstallez le programme ; si cela ne suffit pas, envoyez le rapport d’erreur tiré du journal.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Heure</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Lieu</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Numéro</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Texte</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Source</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Actualiser</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Copier en rapport d’erreur</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Fermer</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>Le rapport est dans le presse-papiers ; vous pouvez le coller dans un courriel.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>Le journal est vide.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>Une erreur que le programme n’attendait pas est survenue (%1). Elle figure dans le journal ; vous pouvez continuer. Veuillez envoyer le rapport d’erreur depuis le journal.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>Le test n’est pas terminé. L’abandonner sans résultats ?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Préparation du son…</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>Rien n’a pu être joué, car la sortie audio n’est pas prête. Vérifiez les haut-parleurs, le casque ou le périphérique MIDI, puis réessayez. Rien n’a été compté.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Choisir un type d’accord</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Types d’accords choisis</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Choisir un groupe d’accords</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Groupes d’accords choisis</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>Le mode de travail «&#xa0;%1&#xa0;» fixe ces réglages. Ils restent tels quels&#xa0;:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Accords&#xa0;: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Accords&#xa0;: %1 sur %2, tirés au sort à chaque fois</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Questions&#xa0;: %1, en %2 min au plus</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Reste à choisir&#xa0;: types d’accords (au moins 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Reste à choisir&#xa0;: groupes d’accords (%1 sur au moins %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Essai du son&#xa0;: sélection complète requise</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Essai du son&#xa0;: après » seulement (tous les groupes)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>L’exemple sonne&#xa0;: OK et l’essai du son attendent sa fin</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Lire un test</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Nom :</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>Prénom :</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>N° d’étudiant :</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>Le fichier ou son dossier n’existe pas.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>L’accès au fichier est refusé.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>C’est un dossier et non un fichier.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>Le disque est plein.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>Le système signale : %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>Ce n’est pas un fichier lisible.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>Le fichier est trop volumineux pour un test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>Le test est trop volumineux pour un fichier.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>Un caractère est illisible.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>Le texte n’est pas du XML bien formé.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>L’élément racine n’est pas « %1 ».</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>Il y a un second élément racine.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>Dans « %1 », il manque l’élément « %2 ».</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>Dans « %1 », il manque l’attribut « %2 ».</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>« %1 » ne contient pas de nombre entier.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>Cette page de l’aide est en anglais.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… et %1 autres</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>Cette page de l’aide ne peut pas être affichée : elle est trop grande ou trop imbriquée.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>Le nom du dossier des entraînements enregistrés, %1, n’est pas en UTF-8 ; rien ne peut y être enregistré. Vous pouvez vous exercer, mais ce que vous enregistrez maintenant sera perdu à la fin du programme. Indiquez un autre emplacement dans MELVADO_STORE.</translation>
    </message>
    <message id="9681s">
        <source></source>
        <translation>voicing</translation>
    </message>
    <message id="9682s">
        <source></source>
        <translation>%1 : à répondre</translation>
    </message>
    <message id="9683s">
        <source></source>
        <translation>%1 : juste, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1 : faux, encore à répondre</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1 : non reconnu, la solution est %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <translation>Solution : %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <translation>Accord %1 sur %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <translation>À vous de répondre</translation>
    </message>
    <message id="9724s">
        <source></source>
        <translation>Fin de la question, %1 sur %2 trouvés</translation>
    </message>
    <message id="9726s">
        <source></source>
        <translation>Fin de l’entraînement : %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>Fin du test</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>Le temps est écoulé</translation>
    </message>
    <message id="9731s">
        <source></source>
        <translation>%1 : de « %2 » à « %3 »</translation>
    </message>
    <message id="9732s">
        <source></source>
        <translation>tous de « %1 » à « %2 »</translation>
    </message>
</context>
</TS>
