<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Drucken</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>( für 4-7Klänge und voicings)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(Ein früher gespeicherter Stand wird dabei ersetzt.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>Oktaven</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>2-hand-voicings</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>3-7 - Klänge</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Dreiklänge</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>4-7 Klänge/two-hand-voicings: Bestimmung Akkordgruppe</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Vierklänge</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Fünfklänge</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Sechsklänge</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Siebenklänge</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Abfolge </translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>abwärts</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Akkord- Grundton </translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>Akkord- Anzahl </translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Akk</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Akkord</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Tonraum </translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Anwender</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Akk.-Anzeige</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Arpeggio-Tempo</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Aufgabe</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Aufgabe gelöst</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>aufwärts</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Ausgewählt</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>freies Üben</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Auswahl</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>Auswahl??</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Auswählen</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>auswählbar</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automatisch</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Bereich</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>bestimmen</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>betont</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>bilden</translation>
    </message>
    <message id="189s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Datum</translation>
    </message>
    <message id="194s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>direkt</translation>
    </message>
    <message id="196s">
        <source></source>
        <translation>Die gespeicherten Einstellungen lassen sich nicht lesen. Beginnen Sie bitte ein neues Training.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>Dom.-Sept, alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>Dominant-Sept</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>Dominant-Sept, alt.</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Grundeinstellung</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>ENDE</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Ergebnis</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>falsch</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>fest (a'440 Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Frequenz</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>gleichbleibend</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>gleichzeitig (kein Arpeggio)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Start</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Grundton</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Gruppen-Auswahl</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Halbvermindert</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>hoch</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Jazz-Akkorde bestimmen</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Jazz-Akkorde bestimmen</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Klang-Auswahl</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Klangfarbe</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Klang-Kontrolle</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>langsam</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Lautstärke</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>lfd Nr.:</translation>
    </message>
    <message id="379s">
        <source></source>
        <translation>Major-Sept</translation>
    </message>
    <message id="380s">
        <source></source>
        <translation>Major-Sept, alt.</translation>
    </message>
    <message id="383s">
        <source></source>
        <extracomment>the next task is asked for</extracomment>
        <translation>manuell</translation>
    </message>
    <message id="394s">
        <source></source>
        <translation>Min.</translation>
    </message>
    <message id="395s">
        <source></source>
        <translation>mindestens 1 !!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>mindestens 2 !!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>mittel</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>Moll-Sept</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Moll-Tonika </translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>nächste Aufgabe</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>niedrig</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Nr.</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>nur Symbol</translation>
    </message>
    <message id="432s">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="438s">
        <source></source>
        <translation>Prüfung</translation>
    </message>
    <message id="461s">
        <source></source>
        <extracomment>the minutes with 394 and the seconds with 480 follow</extracomment>
        <translation>Restzeit:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Restliche Aufgaben:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Richtig</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Richtung</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>schnell</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>sehr hoch</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>sehr langsam</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>sehr niedrig</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>sehr schnell</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>Sek.</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>Soll der Stand des Trainings gespeichert werden?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>spielen</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Stimme</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>Struktur + Symbol</translation>
    </message>
    <message id="547s">
        <source></source>
        <translation>Tempo </translation>
    </message>
    <message id="550s">
        <source></source>
        <translation>Test</translation>
    </message>
    <message id="551s">
        <source></source>
        <translation>Teststand einblenden</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Teststand ausblenden</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Training (neu)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Training (Fortsetzung)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Trainingsstand</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Übungsart</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Übungsmodus</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>unbetont</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>unterschiedlich</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>variabel</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>vermindert</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>von unten aufwärts</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>wechselnd</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>zufällig</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>weiter</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>wiederholen</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>wiederholen (Kontrolle)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>zu schwer !!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>zurück</translation>
    </message>
    <message id="671s">
        <source></source>
        <extracomment>MIDI note 36</extracomment>
        <translation>C</translation>
    </message>
    <message id="672s">
        <source></source>
        <extracomment>MIDI note 48</extracomment>
        <translation>c</translation>
    </message>
    <message id="673s">
        <source></source>
        <extracomment>MIDI note 60</extracomment>
        <translation>c'</translation>
    </message>
    <message id="674s">
        <source></source>
        <extracomment>MIDI note 72</extracomment>
        <translation>c''</translation>
    </message>
    <message id="675s">
        <source></source>
        <extracomment>MIDI note 84</extracomment>
        <translation>c'''</translation>
    </message>
    <message id="676s">
        <source></source>
        <extracomment>MIDI note 96</extracomment>
        <translation>c''''</translation>
    </message>
    <message id="699s">
        <source></source>
        <extracomment>the version number follows</extracomment>
        <translation>Version</translation>
    </message>
    <message id="700s">
        <source></source>
        <extracomment>stands between the two parts of a window title and after the heading 95</extracomment>
        <translation>:</translation>
    </message>
    <message id="702s">
        <source></source>
        <extracomment>between two notes</extracomment>
        <translation>bis</translation>
    </message>
    <message id="720s">
        <source></source>
        <extracomment>first of four lines of one message</extracomment>
        <translation>Es ist leider ein Fehler aufgetreten.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>Er ist im Protokoll von Melvado festgehalten.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>Der begonnene Schritt wird jetzt abgebrochen und das Fenster geschlossen.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Versuchen Sie es bitte noch einmal. Hilft das nicht, wenden Sie sich bitte an Ihre Lehrkraft.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>Einen Moment bitte !</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Ja</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>Nein</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>Im Programm ist ein Fehler aufgetreten, den es nicht beheben kann; es wird beendet.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>Es ist kein Rahmen für einen Test markiert. Klicken Sie mit der rechten Maustaste auf die Rahmen, deren Einstellungen der Test festlegen soll, und wählen Sie „Prüfung“.</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>Die Test-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>Die Test-Datei kann nicht gelesen werden. Die Einstellungen sind unverändert.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Zeile</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>Spalte</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>Diese Einstellungen der Test-Datei gibt es hier nicht; sie wurden übergangen:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>alle auswählen</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>alle zurücknehmen</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>Ihre gespeicherten Trainings in %1 stammen von einer neueren Fassung dieses Programms. Sie bleiben genau so, wie sie sind. Sie können üben, aber was Sie jetzt speichern, geht verloren, wenn das Programm endet. Bitte installieren Sie die neuere Fassung.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>Der Ort für Ihre gespeicherten Trainings, %1, lässt sich nicht benutzen (%2). Sie können üben, aber was Sie jetzt speichern, geht verloren, wenn das Programm endet. Bitte prüfen Sie, ob es den Ordner gibt und ob Sie darin schreiben dürfen, und starten Sie dann das Programm noch einmal.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Ein anderes Programm benutzt gerade Ihre gespeicherten Trainings in %1 und hat sie nicht rechtzeitig freigegeben. Es ist nichts verändert worden. Bitte schließen Sie das andere Programm und versuchen Sie es noch einmal.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>Ihre gespeicherten Trainings in %1 lassen sich lesen, aber nicht ändern. Sie bleiben, wie sie sind. Sie können üben, aber was Sie jetzt speichern, geht verloren, wenn das Programm endet. Bitte geben Sie die Datei und ihren Ordner zum Schreiben frei und starten Sie dann das Programm noch einmal.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>Was Sie gespeichert haben, konnte nicht nach %1 geschrieben werden: Wahrscheinlich ist die Festplatte voll (%2). Das früher Gespeicherte ist noch da, und das Neue bleibt erhalten, bis das Programm endet. Bitte schaffen Sie Platz auf der Festplatte und speichern Sie es noch einmal.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>Die Datei mit Ihren gespeicherten Trainings, %1, ist beschädigt und konnte nicht gelesen werden. Sie ist unter dem Namen %2 aufgehoben, und eine neue, leere Datei wurde angelegt. Wenn Sie eine Sicherungskopie der Datei haben, spielen Sie sie im Fenster von Melvado mit „Sicherung einspielen …“ ein.</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>Ein gespeicherter Eintrag (%1) ist beschädigt und konnte nicht gelesen werden. Er ist unter dem Namen %2 aufgehoben. Die Einstellungen beginnen mit ihren üblichen Werten; alles andere Gespeicherte ist noch da.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>Der Server mit den gespeicherten Trainings, %1, ist nicht zu erreichen (%2). Sie können üben. Was Sie jetzt speichern, wird auf diesem Computer aufgehoben und zum Server gebracht, sobald er wieder da ist, auch wenn Sie das Programm an einem anderen Tag starten.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>Ihre gespeicherten Trainings in %1 lassen sich zur Zeit nicht lesen (%2). Es ist nichts verändert worden. Sie können üben; um mit ihnen weiterzumachen, starten Sie das Programm bitte später noch einmal.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>Die Adresse des Servers mit den gespeicherten Trainings (MELVADO_STORE) kann nicht gelesen werden. Es wurde nichts angelegt und nichts verändert. Sie können üben, aber was Sie jetzt speichern, geht am Ende des Programms verloren. Bitte schreiben Sie sie in der Form postgresql://Benutzer:Passwort@Rechner/Datenbank und starten Sie das Programm neu.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>Der Server mit den gespeicherten Trainings, %1, lässt sich nicht benutzen (%2). Sie können üben, aber was Sie jetzt speichern, geht verloren, wenn das Programm endet. Bitte sagen Sie der Person Bescheid, die die Computer betreut, oder starten Sie das Programm später noch einmal.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>Ein Training, das auf diesem Computer aufgehoben war, solange der Server nicht zu erreichen war, ist jetzt zu %1 gebracht worden. Dort war inzwischen ein neueres gespeichert worden, das gilt; das von diesem Computer steht daneben, unter einem Namen, der auf %2 endet. Wer den Server betreut, kann es zurückholen.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>Was Sie gespeichert haben, konnte im Augenblick nicht nach %1 geschrieben werden (%2). Es wird auf diesem Computer aufgehoben und dorthin gebracht, sobald das geht, auch wenn Sie das Programm an einem anderen Tag starten.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>%1, auf diesem Computer eingetragen, während der Server nicht zu erreichen war, konnte dort nicht eingetragen werden: Die Nummer %2 gehört dort %3. Bitte prüfen Sie die Nummer und tragen Sie den Benutzer noch einmal ein.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>Die Datei, in der dieser Computer aufhebt, was der Server noch nicht übernommen hat, %1, ist beschädigt oder stammt von einer anderen Version dieses Programms und konnte nicht gelesen werden. Sie ist unter dem Namen %2 aufgehoben, und eine neue, leere Datei wurde angelegt. Bitte sagen Sie es der Person, die die Computer betreut.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>Die Datei %1 ist keine Sicherungskopie gespeicherter Trainings. Nichts wurde verändert.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>Die Sicherungskopie %1 ist beschädigt (%2). Nichts wurde verändert.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>Die Sicherungskopie %1 stammt von einer neueren Fassung dieses Programms. Nichts wurde verändert. Bitte installieren Sie die neuere Fassung.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Die gespeicherten Trainings in %1 werden gerade von einem anderen Programm benutzt. Nichts wurde verändert. Bitte schließen Sie die Übung und jedes andere Programm, das sie benutzt, und versuchen Sie es noch einmal.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>Die Sicherungskopie %1 konnte nicht eingespielt werden (%2). Was gespeichert war, ist noch da, wie es war.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>Die Datei %1 ist die, in der jetzt gespeichert wird. Bitte wählen Sie eine Sicherungskopie von ihr.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>Die Übung bleibt stumm: Die Datei mit den Klängen der Instrumente (Soundfont) ist beschädigt: %1. Installieren Sie das Paket fluid-soundfont-gm neu und starten Sie dann das Programm noch einmal.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>Die Übung bleibt stumm: Die Datei mit den Klängen der Instrumente (Soundfont) fehlt. Installieren Sie das Paket fluid-soundfont-gm und starten Sie dann das Programm noch einmal.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>Die Übung bleibt stumm: Es wurde keine Tonausgabe gefunden (versucht: %1). Prüfen Sie, ob Lautsprecher oder Kopfhörer angeschlossen und in den Klangeinstellungen des Systems ausgewählt sind, und starten Sie dann das Programm noch einmal.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>Die Tonausgabe ist ausgefallen. Prüfen Sie die Lautsprecher oder Kopfhörer und die Klangeinstellungen des Systems, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>Das MIDI-Gerät „%1“ ist nicht mehr da. Prüfen Sie sein Kabel und ob es eingeschaltet ist, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>Das MIDI-Gerät Nummer %1 gibt es nicht; vorhanden sind %2 Geräte. Wählen Sie in Melvado ein anderes MIDI-Gerät.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>Der gewählte Soundfont %1 fehlt oder ist beschädigt. An seiner Stelle klingt %2. Wählen Sie in Melvado einen anderen Soundfont.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>Das Protokoll Ihrer Übung konnte nicht im Ordner %1 gespeichert werden (%2). Es wurde stattdessen als %3 gespeichert. Bitte prüfen Sie, ob es den Ordner gibt, ob Sie darin schreiben dürfen und ob die Festplatte nicht voll ist.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>Das Protokoll Ihrer Übung konnte nicht gespeichert werden, weder im Ordner %1 (%2) noch im eigenen Ordner des Programms. Schaffen Sie Platz auf der Festplatte und versuchen Sie es noch einmal, oder wählen Sie einen anderen Ordner. Bis dahin wird es aufgehoben, aber nicht über das Ende des Programms hinaus.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Noch einmal versuchen</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Anderer Ordner …</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Protokoll verwerfen</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Protokoll speichern</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>Das Protokoll konnte nicht als %1 gespeichert werden (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Sicherung einspielen …</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Sicherungskopie wählen</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>Die Sicherungskopie %1 (zuletzt geändert: %2) an die Stelle von %3 setzen? Benutzer, Einstellungen, Trainings und Protokoll sind dann die der Sicherungskopie. Was jetzt gespeichert ist, wird unter einem anderen Namen aufgehoben.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>Die Sicherungskopie %1 ist eingespielt. Was vorher gespeichert war, ist unter dem Namen %2 aufgehoben.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>Die Sprachdatei %1 lässt sich nicht lesen und wird ausgelassen. Wenn sie zum Programm gehört, installieren Sie das Programm bitte neu.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>Für die Sprache dieses Programms wurden keine Wörter gefunden; deshalb steht an Stelle der Texte „VOID“. Installieren Sie das Programm bitte neu, oder starten Sie es in einer anderen Sprache.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>Die Sprachdatei %1 ist größer, als eine Sprache sein kann (höchstens %2 KB), und wird ausgelassen.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>Die Sprachdatei %1 verlangt weitere Dateien und wird ausgelassen. Alle Wörter einer Sprache müssen in einer Datei stehen.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>Die Sprachdatei %1 ist beschädigt und wird ausgelassen. Erzeugen Sie sie neu aus ihrer Quelle, oder nehmen Sie sie aus ihrem Ordner.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>Weitere Sprachdateien haben Fehler und werden ebenfalls ausgelassen: %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado ist schon geöffnet, antwortet aber nicht. Wenn es nur beschäftigt ist, warten Sie bitte. Möchten Sie es beenden und neu starten? Was dort noch nicht gespeichert ist, kann verloren gehen.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>Die Übung ist schon geöffnet, antwortet aber nicht. Wenn sie nur beschäftigt ist, warten Sie bitte. Möchten Sie sie beenden und neu starten? Was dort noch nicht gespeichert ist, kann verloren gehen.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>Das ließ sich nicht beenden. Melden Sie sich an diesem Rechner ab und wieder an, und starten Sie das Programm dann noch einmal.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>Die Übung antwortet nicht. Wenn sie nur beschäftigt ist, warten Sie bitte. Möchten Sie sie beenden? Was dort noch nicht gespeichert ist, kann verloren gehen.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>Das Training konnte nicht gespeichert werden. Noch einmal versuchen?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>Es ist kein Drucker eingerichtet. Die Seite wurde als %1 gespeichert.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>Der Drucker %1 hat die Seite nicht angenommen: %2. Prüfen Sie, ob er eingeschaltet und angeschlossen ist, und drucken Sie noch einmal.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>Der Drucker %1 ist nicht bereit. Prüfen Sie, ob er eingeschaltet und angeschlossen ist und Papier hat, und drucken Sie noch einmal.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>Es ist kein Drucker eingerichtet, und die Seite konnte auch nicht als Datei im Ordner %1 gespeichert werden (%2). Prüfen Sie, ob Sie darin schreiben dürfen und ob die Festplatte nicht voll ist.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>Es ist kein Klang mehr da. Die Uhr steht, und gewertet wird nichts. Sobald wieder Klang da ist, geht es von selbst weiter, und eine offene Aufgabe erklingt noch einmal. Prüfen Sie Lautsprecher, Kopfhörer oder MIDI-Gerät.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Inhalt</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Zurück</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Vor</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>Die Seite „%1“ der Hilfe wurde nicht gefunden. Gesucht wird nach Hilfeseiten in: %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Gehörtraining</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>Wer übt?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Niemand (ohne Namen)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Neu…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Ändern…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Entfernen…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Sprache</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Tonausgabe</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Eingebauter Synthesizer</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Ton testen</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Soundfont wählen…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>Soundfont des Systems</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>Soundfont: %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>Es klingt der Soundfont des Systems.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>%1 ist nicht angeschlossen. An seiner Stelle klingt der eingebaute Synthesizer.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>Es wird ein Akkord gespielt…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>Der Tontest spielt einen Akkord und sagt, was daraus geworden ist.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Protokoll</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Beenden</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Hilfe</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Wird gestartet…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Benutzer ändern</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>Vorname</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Matrikelnummer</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>%1 aus der Liste entfernen? Die gespeicherten Trainings bleiben erhalten: Wer mit dieser Nummer wieder eingetragen wird, macht mit ihnen weiter.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>Der Soundfont %1 fehlt. An seiner Stelle klingt der des Systems.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Bitte geben Sie die Matrikelnummer ein: Unter ihr werden die Trainings gespeichert.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>Die Matrikelnummer ist zu lang. Sie darf bis zu %1 Zeichen haben.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>Der Name ist zu lang. Name und Vorname dürfen je bis zu %1 Zeichen haben.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>„%1“ kann keine Matrikelnummer sein. Bitte wählen Sie eine andere.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>Die Matrikelnummer %1 steht schon in der Liste. Wählen Sie diesen Benutzer, oder geben Sie eine andere Nummer ein.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>Die Datei %1 ist kein Soundfont, der sich spielen lässt, oder sie ist beschädigt. Der Soundfont bleibt, wie er war.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Soundfont wählen</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>Kein Ton hat das Programm verlassen.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>Der Akkord hat das Programm verlassen: Der eingebaute Synthesizer hat %1 Noten über %2 gespielt, mit dem Soundfont %3.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>Der Akkord hat das Programm verlassen: Der eingebaute Synthesizer hat über %1 gespielt, mit dem Soundfont %2, bei einem Pegel von %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>Wenn Sie trotzdem nichts hören: Schalten Sie Lautsprecher oder Kopfhörer ein, stellen Sie sie lauter, und wählen Sie sie in den Klangeinstellungen des Systems aus.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>Der Synthesizer war nicht rechtzeitig bereit: Der Computer ist sehr beschäftigt, oder der Soundfont ist sehr groß. Versuchen Sie es noch einmal.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>%1 wurde geöffnet, hat aber keinen Ton angenommen. Vielleicht hält ein anderes Programm die Soundkarte fest: Schließen Sie es, oder wählen Sie in den Klangeinstellungen des Systems eine andere Ausgabe.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>Der Soundfont %1 hat keinen Klang für das Klavier. Wählen Sie einen anderen Soundfont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>Der Akkord hat das Programm verlassen: Das MIDI-Gerät „%1“ hat %2 Nachrichten ohne Fehler angenommen.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>Wenn Sie trotzdem nichts hören: Prüfen Sie, ob das Gerät eingeschaltet und laut genug ist und spielt, was auf Kanal 1 ankommt.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>Das MIDI-Gerät „%1“ ist nicht zu erreichen. Prüfen Sie sein Kabel und ob es eingeschaltet ist, oder wählen Sie eine andere Ausgabe.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>Die Übung ist unerwartet zu Ende gegangen. Was vorher gespeichert wurde, ist noch da. Möchten Sie das Ende des Protokolls sehen?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>Die Übung ist schon geöffnet. Nach „OK“ kommt ihr Fenster nach vorn.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>Die Übung ließ sich nicht starten (%1). Installieren Sie das Programm neu; wenn das nicht hilft, schicken Sie den Fehlerbericht aus dem Protokoll ein.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Zeit</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Ort</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Nummer</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Quelle</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Als Fehlerbericht kopieren</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Schließen</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>Der Bericht liegt in der Zwischenablage und kann in eine Mail eingefügt werden.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>Das Protokoll ist leer.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>Es ist ein Fehler aufgetreten, mit dem das Programm nicht gerechnet hat (%1). Er steht im Protokoll; Sie können weitermachen. Bitte schicken Sie den Fehlerbericht aus dem Protokoll ein.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>Der Test ist noch nicht zu Ende. Soll er ohne Ergebnis abgebrochen werden?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Klang wird vorbereitet …</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>Es konnte nichts gespielt werden, weil die Klangausgabe nicht bereit ist. Prüfen Sie Lautsprecher, Kopfhörer oder MIDI-Gerät und versuchen Sie es dann noch einmal. Gewertet wurde davon nichts.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Klangtyp wählen</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Klangtyp gewählt</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Gruppe wählen</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Gruppe gewählt</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>Der Übungsmodus „%1“ legt diese Einstellungen fest. Sie bleiben, wie sie sind:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Akkorde: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Akkorde: %1 von %2, jedes Mal neu gemischt</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Aufgaben: %1, in höchstens %2 Min.</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Noch auszuwählen: Klänge (mindestens 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Noch auszuwählen: Gruppen (%1 von mindestens %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Klang-Kontrolle: nur mit vollständiger Auswahl</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Klang-Kontrolle: nur nach » (alle Gruppen)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>Probeklang läuft: OK und Klang-Kontrolle warten sein Ende ab</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Einlesen Test</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Einstellungen Speichern</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Name:</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>Vorname:</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>Matrikel-Nr.:</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Prüfung</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>Die Datei oder ihren Ordner gibt es nicht.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>Der Zugriff auf die Datei ist nicht erlaubt.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>Das ist ein Ordner und keine Datei.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>Die Festplatte ist voll.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>Das System meldet: %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>Das ist keine Datei, die sich lesen lässt.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>Die Datei ist zu groß für einen Test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>Der Test ist zu groß für eine Datei.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>Ein Zeichen lässt sich nicht lesen.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>Der Text ist kein wohlgeformtes XML.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>Das oberste Element heißt nicht „%1“.</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>Es gibt ein zweites oberstes Element.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>In „%1“ fehlt das Element „%2“.</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>In „%1“ fehlt das Attribut „%2“.</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>In „%1“ steht keine ganze Zahl.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>Diese Seite der Hilfe gibt es nur auf Englisch.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… und %1 weitere</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>Diese Seite der Hilfe kann nicht gezeigt werden: Sie ist zu groß oder zu tief verschachtelt.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>Der Name des Ordners für die gespeicherten Trainings, %1, ist nicht in UTF-8, und dort lässt sich nichts speichern. Sie können üben, aber was Sie jetzt speichern, ist am Ende des Programms verloren. Nennen Sie bitte in MELVADO_STORE einen anderen Ort.</translation>
    </message>
    <message id="9681s">
        <source></source>
        <translation>Voicing</translation>
    </message>
    <message id="9682s">
        <source></source>
        <translation>%1: offen</translation>
    </message>
    <message id="9683s">
        <source></source>
        <translation>%1: richtig, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1: falsch, noch offen</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1: nicht erkannt, die Lösung ist %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <extracomment>%1 is a chord or a group; spoken by a reader of the screen</extracomment>
        <translation>Lösung: %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <extracomment>%1 and %2 are numbers; spoken by a reader of the screen</extracomment>
        <translation>Akkord %1 von %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <extracomment>spoken by a reader of the screen when a playback has ended</extracomment>
        <translation>Bitte antworten</translation>
    </message>
    <message id="9724s">
        <source></source>
        <extracomment>%1 and %2 are numbers of chords</extracomment>
        <translation>Ende der Aufgabe, %1 von %2 gelöst</translation>
    </message>
    <message id="9726s">
        <source></source>
        <extracomment>%1 is text 130 or 638</extracomment>
        <translation>Ende des Trainings: %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>Ende des Tests</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message id="9731s">
        <source></source>
        <extracomment>%1 is an entry, %2 and %3 are lists; spoken by a reader of the screen</extracomment>
        <translation>%1: von „%2“ nach „%3“</translation>
    </message>
    <message id="9732s">
        <source></source>
        <extracomment>%1 and %2 are lists; spoken by a reader of the screen</extracomment>
        <translation>alle von „%1“ nach „%2“</translation>
    </message>
</context>
</TS>
