<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Stampa</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>(per accordi di 4-7 suoni e voicing)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(Sostituiranno quelli salvati in precedenza.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>ottave</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>Voicing a due mani</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>Accordi di 3-7 suoni</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Triadi</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>Accordi di 4-7 suoni/voicing a due mani: riconoscere il gruppo</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Accordi di 4 suoni</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Accordi di 5 suoni</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Accordi di 6 suoni</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Accordi di 7 suoni</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Sequenza</translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>discendente</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Fond. accordo</translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>N. di accordi</translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Accordo</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Accordo</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Ambito</translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Utente</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Mostra accordo</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Tempo arpeggio</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Domanda</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Obiettivo raggiunto</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>ascendente</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Scelti</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>Studio libero</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Materiale</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>Selezione?</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Disponibili</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>a scelta</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automatica</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Registro</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>Riconoscere</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>accentata</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>Formare</translation>
    </message>
    <message id="189s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Data</translation>
    </message>
    <message id="194s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>diretto</translation>
    </message>
    <message id="196s">
        <source></source>
        <translation>Impossibile leggere le impostazioni salvate. Inizia un nuovo allenamento.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>7ª dom., alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>7ª di dominante</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>7ª di dominante, alt.</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Impostazioni</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>ESCI</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Risultati</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>Errato</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>fisso (la3&#xa0;=&#xa0;440&#xa0;Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Diapason</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Risultato totale</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>costante</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>note simultanee (senza&#xa0;arpeggio)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Avvio</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Fondamentale</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Gruppo</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Gruppi di accordi</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Semidiminuito</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>alto</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Riconoscere accordi jazz</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Riconoscere accordi jazz</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Tipi di accordo</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Timbro</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Prova suono</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>lento</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>Casella</translation>
    </message>
    <message id="379s">
        <source></source>
        <translation>7ª maggiore</translation>
    </message>
    <message id="380s">
        <source></source>
        <translation>7ª maggiore, alt.</translation>
    </message>
    <message id="383s">
        <source></source>
        <extracomment>the next task is asked for</extracomment>
        <translation>manuale</translation>
    </message>
    <message id="394s">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="395s">
        <source></source>
        <translation>almeno 1!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>almeno 2!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>medio</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>7ª minore</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Tonica minore</translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>Prossima domanda</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>basso</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>N.</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>solo sigla</translation>
    </message>
    <message id="432s">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="438s">
        <source></source>
        <translation>Esame</translation>
    </message>
    <message id="461s">
        <source></source>
        <extracomment>the minutes with 394 and the seconds with 480 follow</extracomment>
        <translation>Restano:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Domande restanti:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Giusto</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Direzione</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>veloce</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>molto alto</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>molto lento</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>molto basso</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>molto veloce</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>Salvare i progressi dell’allenamento?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>Suonare</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Voce</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>Note + sigla</translation>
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
        <translation>Mostra stato del test</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Nascondi stato del test</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Allenamento (nuovo)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Allenamento (ripresa)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Progressi</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Tipo di esercizio</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Modalità</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>senza accento</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>uno per voce</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>variabile</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>Diminuito</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>dal grave all’acuto</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>variabile</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>casuale</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>Continua</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>Ripeti</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>Ripeti (verifica)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>Troppo difficile!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>Indietro</translation>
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
        <translation>versione</translation>
    </message>
    <message id="700s">
        <source></source>
        <extracomment>stands between the two parts of a window title and after the heading 95</extracomment>
        <translation>:</translation>
    </message>
    <message id="702s">
        <source></source>
        <extracomment>between two notes</extracomment>
        <translation>–</translation>
    </message>
    <message id="720s">
        <source></source>
        <extracomment>first of four lines of one message</extracomment>
        <translation>Purtroppo si è verificato un errore.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>L’errore è stato annotato nel registro di Melvado.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>L’operazione in corso si interrompe qui e la finestra verrà chiusa.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Riprova. Se non basta, rivolgiti al tuo insegnante.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>Un momento, per favore!</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Sì</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>No</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>Il programma ha incontrato un errore che non può risolvere e sta per chiudersi.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>Nessun riquadro è contrassegnato per un test. Fai clic con il tasto destro sui riquadri di cui il test deve fissare le impostazioni e scegli «Esame».</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>Impossibile salvare il file del test.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>Impossibile leggere il file del test. Le impostazioni sono rimaste invariate.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Riga</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>colonna</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>Queste impostazioni del file del test qui non esistono e sono state ignorate:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>scegli tutto</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>togli tutto</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>I tuoi allenamenti salvati in %1 provengono da una versione più recente di questo programma. Sono stati lasciati esattamente come sono. Puoi esercitarti, ma ciò che salvi ora andrà perso alla chiusura del programma. Installa la versione più recente.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>La posizione dei tuoi allenamenti salvati, %1, non è utilizzabile (%2). Puoi esercitarti, ma ciò che salvi ora andrà perso alla chiusura del programma. Verifica che la cartella esista e che tu possa scriverci, poi riavvia il programma.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Un altro programma sta usando i tuoi allenamenti salvati in %1 e non li ha liberati in tempo. Non è stato modificato nulla. Chiudi l’altro programma e riprova.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>I tuoi allenamenti salvati in %1 si possono leggere, ma non modificare. Sono stati lasciati come sono. Puoi esercitarti, ma ciò che salvi ora andrà perso alla chiusura del programma. Consenti la scrittura nel file e nella sua cartella, poi riavvia il programma.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>Impossibile salvare in %1: probabilmente il disco è pieno (%2). Ciò che era stato salvato in precedenza c’è ancora, e ciò che hai salvato ora viene conservato fino alla chiusura del programma. Libera spazio sul disco e salva di nuovo.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>Il file dei tuoi allenamenti salvati, %1, è danneggiato e non si è potuto leggere. È stato conservato con il nome %2 ed è stato creato un nuovo file vuoto. Se hai una copia di sicurezza del file, ripristinala nella finestra di Melvado con «Ripristina una copia…».</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>Un dato salvato (%1) è danneggiato e non si è potuto leggere. È stato conservato con il nome %2. Le impostazioni partono dai valori abituali; tutto il resto che hai salvato c’è ancora.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>Il server degli allenamenti salvati, %1, non è raggiungibile (%2). Puoi esercitarti. Ciò che salvi ora viene conservato su questo computer e portato al server appena torna raggiungibile, anche se avvii il programma un altro giorno.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>Al momento i tuoi allenamenti salvati in %1 non si possono leggere (%2). Non è stato modificato nulla. Puoi esercitarti; per riprenderli, riavvia il programma più tardi.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>L’indirizzo del server con gli allenamenti salvati (MELVADO_STORE) non è leggibile. Non è stato creato né modificato nulla. Può esercitarsi, ma ciò che salva ora andrà perso alla fine del programma. Lo scriva nella forma postgresql://utente:password@macchina/database, poi riavvii il programma.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>Il server degli allenamenti salvati, %1, non è utilizzabile (%2). Puoi esercitarti, ma ciò che salvi ora andrà perso alla chiusura del programma. Avvisa chi si occupa dei computer oppure riavvia il programma più tardi.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>Un allenamento conservato su questo computer mentre il server non era raggiungibile è stato ora portato a %1. Nel frattempo là ne era stato salvato uno più recente, che resta valido; quello di questo computer è stato conservato accanto, con un nome che termina con %2. Chi si occupa del server può recuperarlo.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>Ciò che hai salvato non ha potuto essere scritto in %1 per il momento (%2). Viene conservato su questo computer e portato là appena possibile, anche se avvii il programma un altro giorno.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>%1, che è stato aggiunto su questo computer mentre il server non era raggiungibile, non ha potuto essere aggiunto là: il numero %2 appartiene a %3. Controlla il numero e aggiungi di nuovo l’utente.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>Il file in cui questo computer conserva ciò che il server non ha ancora ricevuto, %1, è danneggiato o di un’altra versione di questo programma e non si è potuto leggere. È stato conservato con il nome %2 ed è stato creato un nuovo file vuoto. Avvisa la persona che si occupa dei computer.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>Il file %1 non è una copia di sicurezza di allenamenti salvati. Non è stato cambiato nulla.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>La copia di sicurezza %1 è danneggiata (%2). Non è stato cambiato nulla.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>La copia di sicurezza %1 proviene da una versione più recente di questo programma. Non è stato cambiato nulla. Installa la versione più recente.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Un altro programma sta usando gli allenamenti salvati in %1. Non è stato cambiato nulla. Chiudi l’esercizio e ogni altro programma che li usa, e riprova.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>Non si è potuta ripristinare la copia di sicurezza %1 (%2). Ciò che era salvato è ancora lì, com’era.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>Il file %1 è quello in uso adesso. Scegli una sua copia di sicurezza.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>L’esercizio resta muto: il file con i suoni degli strumenti (soundfont) è danneggiato: %1. Reinstalla il pacchetto fluid-soundfont-gm, poi riavvia il programma.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>L’esercizio resta muto: manca il file con i suoni degli strumenti (soundfont). Installa il pacchetto fluid-soundfont-gm, poi riavvia il programma.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>L’esercizio resta muto: non è stata trovata alcuna uscita audio (tentativi: %1). Verifica che altoparlanti o cuffie siano collegati e selezionati nelle impostazioni audio del sistema, poi riavvia il programma.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>L’uscita audio non funziona più. Controlla gli altoparlanti o le cuffie e le impostazioni audio del sistema e riprova.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>Il dispositivo MIDI «%1» non è più disponibile. Controlla il cavo e che sia acceso e riprova.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>Il dispositivo MIDI numero %1 non esiste; dispositivi presenti: %2. Scegli un altro dispositivo MIDI in Melvado.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>Il soundfont scelto, %1, manca o è danneggiato. Al suo posto suona %2. Scegli un altro soundfont in Melvado.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>Il resoconto del tuo esercizio non si è potuto salvare nella cartella %1 (%2). È stato invece salvato come %3. Verifica che la cartella esista, che tu possa scriverci e che il disco non sia pieno.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>Il resoconto del tuo esercizio non si è potuto salvare, né nella cartella %1 (%2) né nella cartella del programma stesso. Libera spazio sul disco e riprova, oppure scegli un’altra cartella. Fino ad allora viene conservato, ma non oltre la fine del programma.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Riprova</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Altra cartella…</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Rinuncia al resoconto</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Salva il resoconto</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>Il resoconto non si è potuto salvare come %1 (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Ripristina una copia…</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Scegli una copia di sicurezza</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>Mettere la copia di sicurezza %1 (ultima modifica: %2) al posto di %3? Utenti, impostazioni, allenamenti e registro saranno allora quelli della copia. Ciò che è salvato ora viene conservato con un altro nome.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>La copia di sicurezza %1 è stata ripristinata. Ciò che era salvato prima è stato conservato con il nome %2.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>Il file della lingua %1 non si può leggere e viene tralasciato. Se fa parte del programma, reinstalla il programma.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>Non sono stati trovati i testi nella lingua di questo programma; per questo al loro posto compare «VOID». Reinstalla il programma oppure avvialo in un’altra lingua.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>Il file della lingua %1 è più grande di quanto una lingua possa essere (al massimo %2 KB) e viene tralasciato.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>Il file della lingua %1 richiede altri file e viene tralasciato. Tutte le parole di una lingua devono stare in un solo file.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>Il file della lingua %1 è danneggiato e viene tralasciato. Ricrealo dalla sua fonte oppure toglilo dalla sua cartella.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>Altri file di lingue hanno difetti e vengono anch’essi tralasciati: %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado è già aperto, ma non risponde. Se è solo occupato, aspetta. Vuoi chiuderlo e avviarlo di nuovo? Ciò che lì non è ancora salvato può andare perso.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>L’esercizio è già aperto, ma non risponde. Se è solo occupato, aspetta. Vuoi chiuderlo e avviarlo di nuovo? Ciò che lì non è ancora salvato può andare perso.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>Non è stato possibile chiuderlo. Esci dalla sessione di questo computer e rientra, poi avvia di nuovo il programma.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>L’esercizio non risponde. Se è solo occupato, aspetta. Vuoi chiuderlo? Ciò che lì non è ancora salvato può andare perso.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>Impossibile salvare l’allenamento. Riprovare?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>Non c’è alcuna stampante configurata. La pagina è stata salvata come %1.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>La stampante %1 non ha accettato la pagina: %2. Verifica che sia accesa e collegata, poi stampa di nuovo.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>La stampante %1 non è pronta. Verifica che sia accesa e collegata e che abbia carta, poi stampa di nuovo.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>Non c’è alcuna stampante configurata e non si è potuto nemmeno salvare la pagina come file nella cartella %1 (%2). Verifica che tu possa scriverci e che il disco non sia pieno.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>Non c’è più suono. L’orologio è fermo e non si conteggia nulla. Appena il suono ritorna, l’esercizio riprende da solo e il compito aperto viene suonato ancora una volta. Controlla gli altoparlanti, le cuffie o il dispositivo MIDI.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Indice</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Indietro</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Avanti</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>La pagina «%1» della guida non è stata trovata. Le pagine della guida vengono cercate in: %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Ear training</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>Chi si esercita?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Nessuno (senza nome)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Nuovo…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Modifica…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Rimuovi…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Lingua</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Uscita audio</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Sintetizzatore integrato</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (non collegato)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Prova il suono</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Scegli un soundfont…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>Soundfont di sistema</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>Soundfont: %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>Suona il soundfont di sistema.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>%1 non è collegato. Al suo posto suona il sintetizzatore integrato.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>Un accordo sta suonando…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>La prova del suono suona un accordo e dice che cosa ne è stato.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Registro</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Guida</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Avvio in corso…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Nuovo utente</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Modifica utente</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Cognome</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Numero di matricola</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>Rimuovere %1 dall’elenco? Gli allenamenti salvati restano: chi verrà iscritto di nuovo con questo numero li riprenderà.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>Il soundfont %1 manca. Al suo posto suona quello di sistema.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Inserisci il numero di matricola: gli allenamenti vengono salvati con questo numero.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>Il numero di matricola è troppo lungo. Può avere fino a %1 caratteri.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>Il nome è troppo lungo. Nome e cognome possono avere fino a %1 caratteri ciascuno.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>«%1» non può essere un numero di matricola. Scegline un altro.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>Il numero di matricola %1 è già nell’elenco. Scegli quell’utente oppure inserisci un altro numero.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>Il file %1 non è un soundfont utilizzabile oppure è danneggiato. Il soundfont è rimasto invariato.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Scegli un soundfont</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>Nessun suono è uscito dal programma.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>L’accordo è uscito dal programma: il sintetizzatore integrato ha suonato %1 note attraverso %2, con il soundfont %3.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>L’accordo è uscito dal programma: il sintetizzatore integrato ha suonato attraverso %1, con il soundfont %2, a un livello del %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>Se non senti comunque nulla: accendi gli altoparlanti o collega le cuffie, alza il volume e selezionali nelle impostazioni audio del sistema.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>Il sintetizzatore non è stato pronto in tempo: il computer è molto occupato oppure il soundfont è molto grande. Riprova.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>%1 è stato aperto, ma non ha accettato alcun suono. Forse un altro programma tiene occupata la scheda audio: chiudilo oppure scegli un’altra uscita nelle impostazioni audio del sistema.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>Il soundfont %1 non ha il suono del pianoforte. Scegli un altro soundfont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>L’accordo è uscito dal programma: il dispositivo MIDI «%1» ha accettato %2 messaggi senza errori.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>Se non senti comunque nulla: verifica che il dispositivo sia acceso, che il volume sia sufficiente e che suoni ciò che arriva sul canale 1.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>Il dispositivo MIDI «%1» non è raggiungibile. Controlla il cavo e che sia acceso, oppure scegli un’altra uscita.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>L’esercizio è terminato in modo inatteso. Ciò che era stato salvato in precedenza c’è ancora. Vuoi vedere la fine del registro?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>L’esercizio è già aperto. Dopo OK la sua finestra passa in primo piano.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>Impossibile avviare l’esercizio (%1). Reinstalla il programma; se non basta, invia il rapporto di errore preso dal registro.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Ora</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Luogo</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Numero</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Testo</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Origine</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Aggiorna</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Copia come rapporto di errore</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Chiudi</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>Il rapporto è negli appunti e si può incollare in un’e-mail.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>Il registro è vuoto.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>Si è verificato un errore che il programma non prevedeva (%1). È nel registro; puoi continuare. Invia il rapporto di errore preso dal registro.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>Il test non è ancora finito. Interromperlo senza risultati?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Preparazione del suono…</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>Non è stato possibile suonare nulla perché l’uscita audio non è pronta. Controlla gli altoparlanti, le cuffie o il dispositivo MIDI e riprova. Nulla è stato conteggiato.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Scegliere il tipo di accordo</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Tipi di accordo scelti</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Scegliere il gruppo di accordi</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Gruppi di accordi scelti</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>La modalità «%1» fissa queste impostazioni. Restano come sono:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Accordi: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Accordi: %1 su %2, sorteggiati ogni volta</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Domande: %1, in %2 min al massimo</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Da scegliere: tipi di accordo (almeno 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Da scegliere: gruppi di accordi (%1 di almeno %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Prova suono: solo con una selezione completa</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Prova suono: solo dopo » (tutti i gruppi)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>L’esempio suona: OK e la prova suono ne attendono la fine</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Leggi test</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Salva impostazioni</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Cognome:</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>Nome:</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>N. di matricola:</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Esame</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>Il file o la sua cartella non esiste.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>L’accesso al file non è consentito.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>Questa è una cartella, non un file.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>Il sistema segnala: %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>Questo non è un file leggibile.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>Il file è troppo grande per un test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>Il test è troppo grande per un file.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>C’è un carattere illeggibile.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>Il testo non è XML ben formato.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>L’elemento radice non è «%1».</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>C’è un secondo elemento radice.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>In «%1» manca l’elemento «%2».</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>In «%1» manca l’attributo «%2».</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>«%1» non contiene un numero intero.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>Questa pagina della guida è in inglese.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… e altri %1</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>Questa pagina della guida non può essere mostrata: è troppo grande o troppo annidata.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>Il nome della cartella degli allenamenti salvati, %1, non è in UTF-8 e lì non si può salvare nulla. Puoi esercitarti, ma ciò che salvi ora andrà perso alla fine del programma. Indica un altro posto in MELVADO_STORE.</translation>
    </message>
    <message id="9681s">
        <source></source>
        <translation>voicing</translation>
    </message>
    <message id="9682s">
        <source></source>
        <translation>%1: aperto</translation>
    </message>
    <message id="9683s">
        <source></source>
        <translation>%1: giusto, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1: sbagliato, ancora aperto</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1: non riconosciuto, la soluzione è %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <translation>Soluzione: %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <translation>Accordo %1 di %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <translation>Ora risponda</translation>
    </message>
    <message id="9724s">
        <source></source>
        <translation>Fine della domanda, %1 di %2 risolti</translation>
    </message>
    <message id="9726s">
        <source></source>
        <translation>Fine dell’allenamento: %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>Fine del test</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>Il tempo è scaduto</translation>
    </message>
    <message id="9731s">
        <source></source>
        <translation>%1: da «%2» a «%3»</translation>
    </message>
    <message id="9732s">
        <source></source>
        <translation>tutti da «%1» a «%2»</translation>
    </message>
</context>
</TS>
