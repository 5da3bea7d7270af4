<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="nl_NL">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Afdrukken</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>(voor 4- t/m 7-klanken en voicings)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(Een eerder opgeslagen stand wordt daarbij vervangen.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>octaven</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>Tweehandige voicings</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>3- t/m 7-klanken</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Drieklanken</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>4- t/m 7-klanken/tweehandige voicings: akkoordgroep herkennen</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Vierklanken</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Vijfklanken</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Zesklanken</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Zevenklanken</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Verloop</translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>dalend</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Akk.-grondtoon</translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>Aantal akkoorden</translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Akk.</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Akkoord</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Omvang</translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Gebruiker</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Weergave</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Arpeggiotempo</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Opgave</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Training geslaagd</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>stijgend</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Gekozen</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>Vrij oefenen</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Materiaal</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>Keuze?</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Kiezen</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>te kiezen</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automatisch</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Register</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>Herkennen</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>met accent</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>Vormen</translation>
    </message>
    <message id="189s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Datum</translation>
    </message>
    <message id="194s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>direct</translation>
    </message>
    <message id="196s">
        <source></source>
        <translation>De opgeslagen instellingen kunnen niet worden gelezen. Begin een nieuwe training.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>Dom. 7, alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>Dominant 7</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>Dominant 7, alt.</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Instellingen</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>EINDE</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Resultaat</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>Fout</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>vast (a'&#xa0;=&#xa0;440&#xa0;Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Stemming</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Totaalresultaat</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>gelijkblijvend</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>gelijktijdig (geen&#xa0;arpeggio)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Start</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Grondtoon</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Groep</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Akkoordgroepen</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Halfverminderd</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>hoog</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Jazzakkoorden herkennen</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Jazzakkoorden herkennen</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Akkoordsoorten</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Klankkleur</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Klank testen</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>langzaam</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>Vak</translation>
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
        <translation>handmatig</translation>
    </message>
    <message id="394s">
        <source></source>
        <translation>min.</translation>
    </message>
    <message id="395s">
        <source></source>
        <translation>minstens 1!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>minstens 2!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>gemiddeld</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>Mineur 7</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Mineur tonica</translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>Volgende opgave</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>laag</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Nr.</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>alleen symbool</translation>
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
        <translation>Resttijd:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Resterende opgaven:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Goed</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Richting</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>snel</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>zeer hoog</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>zeer langzaam</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>zeer laag</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>zeer snel</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>sec.</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>Voortgang van de training opslaan?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>Spelen</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Stem</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>Noten + symbool</translation>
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
        <translation>Teststand tonen</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Teststand verbergen</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Training (nieuw)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Training (vervolg)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Trainingsstand</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Soort oefening</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Oefenmodus</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>geen accent</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>per stem anders</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>variabel</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>Verminderd</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>van laag naar hoog</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>wisselend</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>willekeurig</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>Verder</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>Herhalen</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>Herhalen (controle)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>Te moeilijk!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>Terug</translation>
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
        <translation>versie</translation>
    </message>
    <message id="700s">
        <source></source>
        <extracomment>stands between the two parts of a window title and after the heading 95</extracomment>
        <translation>:</translation>
    </message>
    <message id="702s">
        <source></source>
        <extracomment>between two notes</extracomment>
        <translation>tot</translation>
    </message>
    <message id="720s">
        <source></source>
        <extracomment>first of four lines of one message</extracomment>
        <translation>Er is helaas iets misgegaan.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>De fout is vastgelegd in het logboek van Melvado.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>De begonnen stap wordt nu afgebroken en het venster wordt gesloten.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Probeer het nog een keer. Helpt dat niet, vraag het dan aan je docent.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>Even geduld!</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Ja</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>Nee</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>Er is een fout opgetreden die het programma niet kan verhelpen; het wordt afgesloten.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>Er is geen kader voor een test gemarkeerd. Klik met de rechtermuisknop op de kaders waarvan de test de instellingen moet vastleggen, en kies ‘Examen’.</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>Het testbestand kon niet worden opgeslagen.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>Het testbestand kan niet worden gelezen. De instellingen zijn ongewijzigd.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Regel</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>kolom</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>Deze instellingen uit het testbestand bestaan hier niet en zijn overgeslagen:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>alles kiezen</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>alles terugzetten</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>Je opgeslagen trainingen in %1 komen uit een nieuwere versie van dit programma. Ze zijn precies zo gelaten als ze waren. Je kunt oefenen, maar wat je nu opslaat, gaat verloren zodra het programma wordt afgesloten. Installeer de nieuwere versie.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>De plaats van je opgeslagen trainingen, %1, is niet bruikbaar (%2). Je kunt oefenen, maar wat je nu opslaat, gaat verloren zodra het programma wordt afgesloten. Controleer of de map bestaat en of je erin mag schrijven, en start het programma daarna opnieuw.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Een ander programma gebruikt je opgeslagen trainingen in %1 en heeft ze niet op tijd vrijgegeven. Er is niets veranderd. Sluit het andere programma en probeer het nog een keer.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>Je opgeslagen trainingen in %1 kunnen wel worden gelezen, maar niet gewijzigd. Ze zijn gelaten zoals ze waren. Je kunt oefenen, maar wat je nu opslaat, gaat verloren zodra het programma wordt afgesloten. Zorg dat er in het bestand en de map mag worden geschreven en start het programma daarna opnieuw.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>Opslaan in %1 is niet gelukt: waarschijnlijk is de schijf vol (%2). Wat je eerder hebt opgeslagen, is er nog, en het nieuwe blijft bewaard tot het programma wordt afgesloten. Maak ruimte vrij op de schijf en sla het nog een keer op.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>Het bestand met je opgeslagen trainingen, %1, is beschadigd en kon niet worden gelezen. Het is bewaard onder de naam %2 en er is een nieuw, leeg bestand aangemaakt. Als je een reservekopie van het bestand hebt, zet die dan in het venster van Melvado terug met ‘Reservekopie terugzetten…’.</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>Een opgeslagen onderdeel (%1) is beschadigd en kon niet worden gelezen. Het is bewaard onder de naam %2. De instellingen beginnen met hun gewone waarden; al het andere dat je hebt opgeslagen, is er nog.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>De server met de opgeslagen trainingen, %1, is niet bereikbaar (%2). Je kunt oefenen. Wat je nu opslaat, wordt op deze computer bewaard en naar de server gebracht zodra die er weer is, ook als je het programma op een andere dag start.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>Je opgeslagen trainingen in %1 kunnen op dit moment niet worden gelezen (%2). Er is niets veranderd. Je kunt oefenen; start het programma later opnieuw om ermee verder te gaan.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>Het adres van de server met de opgeslagen trainingen (MELVADO_STORE) kan niet worden gelezen. Er is niets aangemaakt of veranderd. Je kunt oefenen, maar wat je nu opslaat gaat verloren als het programma eindigt. Schrijf het in de vorm postgresql://gebruiker:wachtwoord@computer/database en start het programma opnieuw.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>De server met de opgeslagen trainingen, %1, is niet bruikbaar (%2). Je kunt oefenen, maar wat je nu opslaat, gaat verloren zodra het programma wordt afgesloten. Waarschuw degene die de computers beheert of start het programma later opnieuw.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>Een training die op deze computer was bewaard zolang de server niet bereikbaar was, is nu naar %1 gebracht. Daar was intussen een nieuwere opgeslagen, die geldt; die van deze computer is ernaast bewaard, onder een naam die eindigt op %2. Wie de server beheert, kan hem terughalen.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>Wat je hebt opgeslagen, kon op dit moment niet naar %1 worden geschreven (%2). Het wordt op deze computer bewaard en daarheen gebracht zodra dat kan, ook als je het programma op een andere dag start.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>%1, die op deze computer is toegevoegd terwijl de server niet bereikbaar was, kon daar niet worden toegevoegd: het nummer %2 hoort bij %3. Controleer het nummer en voeg de gebruiker opnieuw toe.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>Het bestand waarin deze computer bewaart wat de server nog niet heeft overgenomen, %1, is beschadigd of van een andere versie van dit programma en kon niet worden gelezen. Het is bewaard onder de naam %2 en er is een nieuw, leeg bestand aangemaakt. Zeg het tegen degene die de computers beheert.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>Het bestand %1 is geen reservekopie van opgeslagen trainingen. Er is niets gewijzigd.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>De reservekopie %1 is beschadigd (%2). Er is niets gewijzigd.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>De reservekopie %1 is geschreven door een nieuwere versie van dit programma. Er is niets gewijzigd. Installeer de nieuwere versie.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Een ander programma gebruikt de opgeslagen trainingen in %1. Er is niets gewijzigd. Sluit de oefening en elk ander programma dat ze gebruikt, en probeer het opnieuw.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>De reservekopie %1 kon niet worden teruggezet (%2). Wat was opgeslagen, is er nog zoals het was.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>Het bestand %1 is het bestand dat nu in gebruik is. Kies een reservekopie ervan.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>De oefening blijft stil: het bestand met de klanken van de instrumenten (soundfont) is beschadigd: %1. Installeer het pakket fluid-soundfont-gm opnieuw en start het programma daarna opnieuw.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>De oefening blijft stil: het bestand met de klanken van de instrumenten (soundfont) ontbreekt. Installeer het pakket fluid-soundfont-gm en start het programma daarna opnieuw.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>De oefening blijft stil: er is geen geluidsuitvoer gevonden (geprobeerd: %1). Controleer of er luidsprekers of een koptelefoon zijn aangesloten en gekozen in de geluidsinstellingen van het systeem, en start het programma daarna opnieuw.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>De geluidsuitvoer is weggevallen. Controleer de luidsprekers of de koptelefoon en de geluidsinstellingen van het systeem en probeer het dan opnieuw.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>Het MIDI-apparaat ‘%1’ is er niet meer. Controleer de kabel, kijk of het apparaat aanstaat en probeer het dan opnieuw.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>MIDI-apparaat nummer %1 bestaat niet; aantal aanwezige apparaten: %2. Kies in Melvado een ander MIDI-apparaat.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>De gekozen soundfont %1 ontbreekt of is beschadigd. In plaats daarvan klinkt %2. Kies in Melvado een andere soundfont.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>Het verslag van je oefening kon niet worden opgeslagen in de map %1 (%2). Het is in plaats daarvan opgeslagen als %3. Controleer of de map bestaat, of je erin mag schrijven en of de schijf niet vol is.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>Het verslag van je oefening kon niet worden opgeslagen, niet in de map %1 (%2) en ook niet in de eigen map van het programma. Maak ruimte vrij op de schijf en probeer het opnieuw, of kies een andere map. Tot dan wordt het bewaard, maar niet langer dan tot het einde van het programma.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Andere map…</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Verslag opgeven</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Verslag opslaan</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>Het verslag kon niet worden opgeslagen als %1 (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Reservekopie terugzetten…</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Een reservekopie kiezen</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>De reservekopie %1 (laatst gewijzigd: %2) in de plaats van %3 zetten? Gebruikers, instellingen, trainingen en logboek zijn dan die van de reservekopie. Wat nu is opgeslagen, wordt onder een andere naam bewaard.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>De reservekopie %1 is teruggezet. Wat eerder was opgeslagen, is bewaard onder de naam %2.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>Het taalbestand %1 kan niet worden gelezen en wordt overgeslagen. Als het bij het programma hoort, installeer het programma dan opnieuw.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>Er zijn geen teksten gevonden in de taal van dit programma; daarom staat er ‘VOID’ op hun plaats. Installeer het programma opnieuw of start het in een andere taal.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>Het taalbestand %1 is groter dan een taal kan zijn (hoogstens %2 KB) en wordt overgeslagen.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>Het taalbestand %1 vraagt om andere bestanden en wordt overgeslagen. Alle woorden van een taal moeten in één bestand staan.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>Het taalbestand %1 is beschadigd en wordt overgeslagen. Maak het opnieuw uit de bron, of haal het uit de map.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>Nog meer taalbestanden hebben fouten en worden ook overgeslagen: %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado is al geopend, maar antwoordt niet. Als het alleen bezig is, wacht dan even. Wil je het beëindigen en opnieuw starten? Wat daar nog niet is opgeslagen, kan verloren gaan.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>De oefening is al geopend, maar antwoordt niet. Als ze alleen bezig is, wacht dan even. Wil je ze beëindigen en opnieuw starten? Wat daar nog niet is opgeslagen, kan verloren gaan.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>Het kon niet worden beëindigd. Meld je af op deze computer en weer aan, en start het programma dan nog een keer.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>De oefening antwoordt niet. Als ze alleen bezig is, wacht dan even. Wil je ze beëindigen? Wat daar nog niet is opgeslagen, kan verloren gaan.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>De training kon niet worden opgeslagen. Nog een keer proberen?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>Er is geen printer ingesteld. De pagina is opgeslagen als %1.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>De printer %1 heeft de pagina niet aangenomen: %2. Controleer of hij aanstaat en is aangesloten, en druk nog een keer af.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>De printer %1 is niet gereed. Controleer of hij aanstaat, is aangesloten en papier heeft, en druk nog een keer af.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>Er is geen printer ingesteld en de pagina kon ook niet als bestand worden opgeslagen in de map %1 (%2). Controleer of je erin mag schrijven en of de schijf niet vol is.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>Er is geen geluid meer. De klok staat stil en er telt niets mee. Zodra er weer geluid is, gaat de oefening vanzelf verder en klinkt een open opgave nog een keer. Controleer de luidsprekers, de koptelefoon of het MIDI-apparaat.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Inhoud</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Terug</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Vooruit</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>De pagina ‘%1’ van de help is niet gevonden. Er wordt naar helppagina’s gezocht in: %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Gehoortraining</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>Wie oefent er?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Niemand (zonder naam)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Nieuw…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Wijzigen…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Verwijderen…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Taal</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Geluidsuitvoer</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Ingebouwde synthesizer</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (niet aangesloten)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Geluid testen</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Soundfont kiezen…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>Soundfont van het systeem</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>Soundfont: %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>De soundfont van het systeem klinkt.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>%1 is niet aangesloten. In plaats daarvan klinkt de ingebouwde synthesizer.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>Er wordt een akkoord gespeeld…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>De geluidstest speelt een akkoord en zegt wat ervan is geworden.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Logboek</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Afsluiten</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Help</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Wordt gestart…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Nieuwe gebruiker</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Naam</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>Voornaam</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Studentnummer</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Annuleren</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>%1 uit de lijst verwijderen? De opgeslagen trainingen blijven bewaard: wie met dit nummer opnieuw wordt toegevoegd, gaat ermee verder.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>De soundfont %1 ontbreekt. In plaats daarvan klinkt die van het systeem.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Vul het studentnummer in: de trainingen worden onder dat nummer opgeslagen.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>Het studentnummer is te lang. Het mag hoogstens %1 tekens hebben.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>De naam is te lang. Naam en voornaam mogen elk hoogstens %1 tekens hebben.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>‘%1’ kan geen studentnummer zijn. Kies een ander nummer.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>Het studentnummer %1 staat al in de lijst. Kies die gebruiker of vul een ander nummer in.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>Het bestand %1 is geen soundfont die kan worden gespeeld, of het is beschadigd. De soundfont blijft zoals hij was.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Soundfont kiezen</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>Er is geen geluid uit het programma gekomen.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>Het akkoord heeft het programma verlaten: de ingebouwde synthesizer heeft %1 noten gespeeld via %2, met de soundfont %3.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>Het akkoord heeft het programma verlaten: de ingebouwde synthesizer heeft gespeeld via %1, met de soundfont %2, op een niveau van %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>Als je toch niets hoort: zet de luidsprekers aan of sluit de koptelefoon aan, zet het geluid harder en kies ze in de geluidsinstellingen van het systeem.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>De synthesizer was niet op tijd klaar: de computer heeft het erg druk of de soundfont is erg groot. Probeer het nog een keer.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>%1 is geopend, maar heeft geen geluid aangenomen. Misschien houdt een ander programma de geluidskaart bezet: sluit dat programma of kies een andere uitvoer in de geluidsinstellingen van het systeem.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>De soundfont %1 heeft geen klank voor de piano. Kies een andere soundfont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>Het akkoord heeft het programma verlaten: het MIDI-apparaat ‘%1’ heeft %2 berichten zonder fouten aangenomen.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>Als je toch niets hoort: controleer of het apparaat aanstaat, hard genoeg staat en speelt wat op kanaal 1 binnenkomt.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>Het MIDI-apparaat ‘%1’ is niet bereikbaar. Controleer de kabel en kijk of het apparaat aanstaat, of kies een andere uitvoer.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>De oefening is onverwacht beëindigd. Wat eerder is opgeslagen, is er nog. Wil je het einde van het logboek zien?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>De oefening is al geopend. Na OK komt het venster op de voorgrond.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>De oefening kon niet worden gestart (%1). Installeer het programma opnieuw; helpt dat niet, stuur dan het foutrapport uit het logboek op.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Tijd</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Plaats</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Nummer</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Tekst</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Bron</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Kopiëren als foutrapport</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Sluiten</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>Het verslag staat op het klembord en kan in een e-mail worden geplakt.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>Het logboek is leeg.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>Er is een fout opgetreden waarop het programma niet rekende (%1). Ze staat in het logboek; je kunt doorgaan. Stuur het foutrapport uit het logboek op.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>De test is nog niet afgelopen. Afbreken zonder resultaten?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Geluid wordt voorbereid…</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>Er kon niets worden gespeeld, omdat de geluidsuitvoer niet gereed is. Controleer de luidsprekers, de koptelefoon of het MIDI-apparaat en probeer het dan opnieuw. Er is niets meegeteld.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Akkoordsoort kiezen</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Gekozen akkoordsoorten</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Akkoordgroep kiezen</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Gekozen akkoordgroepen</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>De oefenmodus ‘%1’ legt deze instellingen vast. Ze blijven zoals ze zijn:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Akkoorden: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Akkoorden: %1 van %2, telkens opnieuw geloot</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Opgaven: %1, in ten hoogste %2 min.</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Nog te kiezen: akkoordsoorten (minstens 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Nog te kiezen: akkoordgroepen (%1 van minstens %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Klank testen: alleen met een volledige keuze</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Klank testen: alleen na » (alle groepen)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>Proefklank klinkt: OK en de klanktest wachten op het einde</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Test inlezen</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Naam:</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>Voornaam:</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>Studentnr.:</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>Het bestand of de map bestaat niet.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>Toegang tot het bestand is niet toegestaan.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>Dit is een map en geen bestand.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>De schijf is vol.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>Het systeem meldt: %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>Dit is geen bestand dat gelezen kan worden.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>Het bestand is te groot voor een test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>De test is te groot voor een bestand.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>Er staat een teken in dat niet gelezen kan worden.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>De tekst is geen welgevormde XML.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>Het hoofdelement heet niet ‘%1’.</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>Er is een tweede hoofdelement.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>In ‘%1’ ontbreekt het element ‘%2’.</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>In ‘%1’ ontbreekt het attribuut ‘%2’.</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>In ‘%1’ staat geen geheel getal.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>Deze pagina van de help is in het Engels.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… en nog %1</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>Deze pagina van de hulp kan niet worden getoond: ze is te groot of te diep genest.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>De naam van de map voor de opgeslagen trainingen, %1, is niet in UTF-8, en daar kan niets worden opgeslagen. Je kunt oefenen, maar wat je nu opslaat, gaat verloren als het programma eindigt. Noem een andere plaats in MELVADO_STORE.</translation>
    </message>
    <message id="9681s">
        <source></source>
        <translation>voicing</translation>
    </message>
    <message id="9682s">
        <source></source>
        <translation>%1: open</translation>
    </message>
    <message id="9683s">
        <source></source>
        <translation>%1: goed, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1: fout, nog open</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1: niet herkend, de oplossing is %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <translation>Oplossing: %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <translation>Akkoord %1 van %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <translation>Antwoord nu</translation>
    </message>
    <message id="9724s">
        <source></source>
        <translation>Einde van de opgave, %1 van %2 opgelost</translation>
    </message>
    <message id="9726s">
        <source></source>
        <translation>Einde van de training: %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>Einde van de test</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>De tijd is om</translation>
    </message>
    <message id="9731s">
        <source></source>
        <translation>%1: van ‘%2’ naar ‘%3’</translation>
    </message>
    <message id="9732s">
        <source></source>
        <translation>alle van ‘%1’ naar ‘%2’</translation>
    </message>
</context>
</TS>
