<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="pl_PL">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Drukuj</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>(dla akordów 4–7-dźwiękowych i voicingów)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(Wcześniej zapisany stan zostanie zastąpiony.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>okt.</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>Voicingi dwuręczne</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>Akordy 3–7-dźwiękowe</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Trójdźwięki</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>Akordy 4–7-dźwiękowe/voicingi dwuręczne: rozpoznaj grupę akordów</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Czterodźwięki</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Pięciodźwięki</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Sześciodźwięki</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Siedmiodźwięki</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Przebieg</translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>w dół</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Pryma akordu</translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>Liczba akordów</translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Akord</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Akord</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Zakres</translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Użytkownik</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Zapis akordów</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Tempo arpeggia</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Zadanie</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Trening ukończony</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>w górę</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Wybrane</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>Tryb swobodny</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Materiał</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>Wybór??</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Do wyboru</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>do wyboru</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automatyczny</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Rejestr</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>Rozpoznaj</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>z akcentem</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>Zbuduj</translation>
    </message>
    <message id="189s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Data</translation>
    </message>
    <message id="194s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>wprost</translation>
    </message>
    <message id="196s">
        <source></source>
        <translation>Nie można odczytać zapisanych ustawień. Rozpocznij nowy trening.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>Dom. 7, alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>Dominanta 7</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>Dominanta 7, alt.</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Ustawienia</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>KONIEC</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Wyniki</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>Źle</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>stały (a¹ = 440 Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Strój</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Wynik łączny</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>stała</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>jednocześnie (bez arpeggia)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Start</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Pryma</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Grupa</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Grupy akordów</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Półzmniejszony</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>wysoki</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Akordy jazzowe ze słuchu</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Akordy jazzowe ze słuchu</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Rodzaje akordów</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Barwa</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Próba dźwięku</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>wolno</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Głośność</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>Pole nr:</translation>
    </message>
    <message id="379s">
        <source></source>
        <translation>Major 7</translation>
    </message>
    <message id="380s">
        <source></source>
        <translation>Major 7, alt.</translation>
    </message>
    <message id="383s">
        <source></source>
        <extracomment>the next task is asked for</extracomment>
        <translation>ręczny</translation>
    </message>
    <message id="394s">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="395s">
        <source></source>
        <translation>co najmniej 1!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>co najmniej 2!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>średnio</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>Moll 7</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Moll toniczny</translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>Następne zadanie</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>niski</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Nr</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>tylko symbol</translation>
    </message>
    <message id="432s">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="438s">
        <source></source>
        <translation>Egzamin</translation>
    </message>
    <message id="461s">
        <source></source>
        <extracomment>the minutes with 394 and the seconds with 480 follow</extracomment>
        <translation>Pozostało:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Pozostało zadań:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Dobrze</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Kierunek</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>szybko</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>bardzo wysoki</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>bardzo wolno</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>bardzo niski</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>bardzo szybko</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>Zapisać stan treningu?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>Zagraj</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Głos</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>nuty + symbol</translation>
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
        <translation>Pokaż stan testu</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Ukryj stan testu</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Trening (nowy)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Trening (kontynuacja)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Stan treningu</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Rodzaj ćwiczenia</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Tryb ćwiczenia</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>bez akcentu</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>zróżnicowana</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>zmienny</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>Zmniejszony</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>od dołu w górę</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>zmienna</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>losowo</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>Dalej</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>Powtórz</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>Powtórz (kontrola)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>Za trudne!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>Wstecz</translation>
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
        <translation>c¹</translation>
    </message>
    <message id="674s">
        <source></source>
        <extracomment>MIDI note 72</extracomment>
        <translation>c²</translation>
    </message>
    <message id="675s">
        <source></source>
        <extracomment>MIDI note 84</extracomment>
        <translation>c³</translation>
    </message>
    <message id="676s">
        <source></source>
        <extracomment>MIDI note 96</extracomment>
        <translation>c⁴</translation>
    </message>
    <message id="699s">
        <source></source>
        <extracomment>the version number follows</extracomment>
        <translation>wersja</translation>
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
        <translation>Niestety wystąpił błąd.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>Został on odnotowany w dzienniku programu Melvado.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>Rozpoczęta czynność zostanie teraz przerwana, a okno – zamknięte.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Spróbuj ponownie. Jeśli to nie pomoże, zwróć się do nauczyciela.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>Chwileczkę…</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Tak</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>Nie</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>W programie wystąpił błąd, którego nie można naprawić. Program zostanie zamknięty.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>Żadna ramka nie jest zaznaczona do testu. Kliknij prawym przyciskiem myszy ramki, których ustawienia ma określać test, i wybierz „Egzamin”.</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>Nie udało się zapisać pliku testu.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>Nie można odczytać pliku testu. Ustawienia pozostały bez zmian.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Wiersz</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>kolumna</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>Tych ustawień z pliku testu tutaj nie ma; zostały pominięte:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>wybierz wszystkie</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>cofnij wszystkie</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>Treningi zapisane w %1 pochodzą z nowszej wersji tego programu. Pozostają dokładnie takie, jakie były. Możesz ćwiczyć, ale to, co teraz zapiszesz, przepadnie po zamknięciu programu. Zainstaluj nowszą wersję.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>Nie można użyć miejsca, w którym są zapisywane treningi: %1 (%2). Możesz ćwiczyć, ale to, co teraz zapiszesz, przepadnie po zamknięciu programu. Sprawdź, czy folder istnieje i czy masz prawo w nim zapisywać, a potem uruchom program ponownie.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Inny program używa właśnie treningów zapisanych w %1 i nie zwolnił ich na czas. Niczego nie zmieniono. Zamknij ten program i spróbuj ponownie.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>Treningi zapisane w %1 można odczytać, ale nie można ich zmieniać. Pozostają takie, jakie były. Możesz ćwiczyć, ale to, co teraz zapiszesz, przepadnie po zamknięciu programu. Zezwól na zapis w tym pliku i w jego folderze, a potem uruchom program ponownie.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>Nie udało się zapisać danych w %1: prawdopodobnie dysk jest pełny (%2). To, co zapisano wcześniej, nadal istnieje, a nowe dane są przechowywane do zamknięcia programu. Zwolnij miejsce na dysku i zapisz ponownie.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>Plik z zapisanymi treningami, %1, jest uszkodzony i nie udało się go odczytać. Zachowano go pod nazwą %2 i utworzono nowy, pusty plik. Jeśli masz kopię zapasową tego pliku, przywróć ją w oknie Melvado poleceniem „Przywróć kopię…”.</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>Jeden z zapisanych wpisów (%1) jest uszkodzony i nie udało się go odczytać. Zachowano go pod nazwą %2. Ustawienia przyjmują wartości domyślne; wszystkie inne zapisane dane są nadal dostępne.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>Serwer z zapisanymi treningami, %1, jest niedostępny (%2). Możesz ćwiczyć. To, co teraz zapiszesz, zostanie zachowane na tym komputerze i przekazane na serwer, gdy tylko będzie znów dostępny, także jeśli uruchomisz program innego dnia.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>Treningów zapisanych w %1 nie można w tej chwili odczytać (%2). Niczego nie zmieniono. Możesz ćwiczyć; aby kontynuować zapisane treningi, uruchom program ponownie później.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>Nie można odczytać adresu serwera z zapisanymi treningami (MELVADO_STORE). Niczego nie utworzono ani nie zmieniono. Można ćwiczyć, ale to, co zostanie teraz zapisane, przepadnie z końcem programu. Proszę zapisać adres w postaci postgresql://użytkownik:hasło@komputer/baza i uruchomić program ponownie.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>Nie można użyć serwera z zapisanymi treningami, %1 (%2). Możesz ćwiczyć, ale to, co teraz zapiszesz, przepadnie po zamknięciu programu. Powiadom osobę, która opiekuje się komputerami, albo uruchom program ponownie później.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>Trening zachowany na tym komputerze w czasie, gdy serwer był niedostępny, został teraz przekazany do %1. W międzyczasie zapisano tam nowszy i to on obowiązuje; trening z tego komputera zachowano obok, pod nazwą, która kończy się na %2. Może go przywrócić osoba, która opiekuje się serwerem.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>Tego, co zapisano, nie udało się w tej chwili zapisać w %1 (%2). Dane są przechowywane na tym komputerze i zostaną tam przekazane, gdy tylko będzie to możliwe, także jeśli uruchomisz program innego dnia.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>Użytkownika %1, dodanego na tym komputerze w czasie, gdy serwer był niedostępny, nie udało się dodać na serwerze: numer %2 należy do użytkownika %3. Sprawdź numer i dodaj użytkownika ponownie.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>Plik, w którym ten komputer przechowuje to, czego serwer jeszcze nie przyjął, %1, jest uszkodzony lub pochodzi z innej wersji programu i nie udało się go odczytać. Zachowano go pod nazwą %2 i utworzono nowy, pusty plik. Powiadom osobę, która opiekuje się komputerami.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>Plik %1 nie jest kopią zapasową zapisanych treningów. Niczego nie zmieniono.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>Kopia zapasowa %1 jest uszkodzona (%2). Niczego nie zmieniono.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>Kopię zapasową %1 zapisała nowsza wersja tego programu. Niczego nie zmieniono. Zainstaluj nowszą wersję.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Inny program używa zapisanych treningów w %1. Niczego nie zmieniono. Zamknij ćwiczenie i każdy inny program, który ich używa, i spróbuj ponownie.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>Nie udało się przywrócić kopii zapasowej %1 (%2). To, co było zapisane, jest nadal na miejscu bez zmian.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>Plik %1 jest tym, który jest teraz używany. Wybierz jego kopię zapasową.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>Brak dźwięku w ćwiczeniu: plik z brzmieniami instrumentów (SoundFont) jest uszkodzony: %1. Zainstaluj ponownie pakiet fluid-soundfont-gm i uruchom program jeszcze raz.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>Brak dźwięku w ćwiczeniu: brakuje pliku z brzmieniami instrumentów (SoundFont). Zainstaluj pakiet fluid-soundfont-gm i uruchom program ponownie.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>Brak dźwięku w ćwiczeniu: nie znaleziono wyjścia dźwięku (wypróbowano: %1). Sprawdź, czy głośniki lub słuchawki są podłączone i wybrane w systemowych ustawieniach dźwięku, a potem uruchom program ponownie.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>Wyjście dźwięku przestało działać. Sprawdź głośniki lub słuchawki oraz systemowe ustawienia dźwięku i spróbuj ponownie.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>Urządzenie MIDI „%1” nie jest już dostępne. Sprawdź kabel i to, czy urządzenie jest włączone, a następnie spróbuj ponownie.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>Nie ma urządzenia MIDI o numerze %1; liczba dostępnych urządzeń: %2. Wybierz w programie Melvado inne urządzenie MIDI.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>Wybrany SoundFont %1 nie istnieje lub jest uszkodzony. Zamiast niego brzmi %2. Wybierz w programie Melvado inny SoundFont.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>Nie udało się zapisać raportu z ćwiczenia w folderze %1 (%2). Zamiast tego zapisano go jako %3. Sprawdź, czy folder istnieje, czy masz prawo w nim zapisywać i czy dysk nie jest pełny.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>Nie udało się zapisać raportu z ćwiczenia ani w folderze %1 (%2), ani we własnym folderze programu. Zwolnij miejsce na dysku i spróbuj ponownie albo wybierz inny folder. Do tego czasu raport jest przechowywany, ale nie dłużej niż do zakończenia programu.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Inny folder…</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Zrezygnuj z raportu</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Zapisz raport</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>Nie udało się zapisać raportu jako %1 (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Przywróć kopię…</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Wybierz kopię zapasową</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>Umieścić kopię zapasową %1 (ostatnia zmiana: %2) w miejscu %3? Użytkownicy, ustawienia, treningi i dziennik będą wtedy pochodzić z kopii. To, co jest zapisane teraz, zostanie zachowane pod inną nazwą.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>Przywrócono kopię zapasową %1. To, co było zapisane wcześniej, zachowano pod nazwą %2.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>Nie można odczytać pliku językowego %1; zostanie on pominięty. Jeśli należy do programu, zainstaluj program ponownie.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>Nie znaleziono tekstów w języku tego programu; dlatego zamiast nich widać „VOID”. Zainstaluj program ponownie albo uruchom go w innym języku.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>Plik językowy %1 jest większy, niż język może być (najwyżej %2 KB), i zostanie pominięty.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>Plik językowy %1 wymaga dalszych plików i zostanie pominięty. Wszystkie słowa języka muszą być w jednym pliku.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>Plik językowy %1 jest uszkodzony i zostanie pominięty. Utwórz go ponownie ze źródła albo usuń go z folderu.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>Kolejne pliki językowe mają błędy i również zostają pominięte: %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado jest już otwarte, ale nie odpowiada. Jeśli jest tylko zajęte, zaczekaj. Czy zakończyć je i uruchomić ponownie? To, co nie zostało tam jeszcze zapisane, może zostać utracone.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>Ćwiczenie jest już otwarte, ale nie odpowiada. Jeśli jest tylko zajęte, zaczekaj. Czy zakończyć je i uruchomić ponownie? To, co nie zostało tam jeszcze zapisane, może zostać utracone.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>Nie udało się go zakończyć. Wyloguj się z tego komputera i zaloguj ponownie, a potem uruchom program jeszcze raz.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>Ćwiczenie nie odpowiada. Jeśli jest tylko zajęte, zaczekaj. Czy je zakończyć? To, co nie zostało tam jeszcze zapisane, może zostać utracone.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>Nie udało się zapisać treningu. Spróbować ponownie?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>Nie skonfigurowano żadnej drukarki. Stronę zapisano jako %1.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>Drukarka %1 nie przyjęła strony: %2. Sprawdź, czy jest włączona i podłączona, a potem wydrukuj ponownie.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>Drukarka %1 nie jest gotowa. Sprawdź, czy jest włączona i podłączona oraz czy ma papier, a potem wydrukuj ponownie.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>Nie skonfigurowano żadnej drukarki, a strony nie udało się też zapisać jako pliku w folderze %1 (%2). Sprawdź, czy masz prawo w nim zapisywać i czy dysk nie jest pełny.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>Nie ma już dźwięku. Zegar stoi i nic się nie liczy. Gdy dźwięk powróci, ćwiczenie samo pójdzie dalej, a otwarte zadanie zabrzmi jeszcze raz. Sprawdź głośniki, słuchawki lub urządzenie MIDI.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Spis treści</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Wstecz</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Dalej</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>Nie znaleziono strony pomocy „%1”. Strony pomocy są szukane w: %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Kształcenie słuchu</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>Kto ćwiczy?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Nikt (bez nazwiska)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Dodaj…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Zmień…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Usuń…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Język</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Wyjście dźwięku</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Wbudowany syntezator</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (niepodłączone)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Sprawdź dźwięk</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Wybierz SoundFont…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>SoundFont systemowy</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>SoundFont: %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>Brzmi systemowy SoundFont.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>Urządzenie %1 nie jest podłączone. Zamiast niego gra wbudowany syntezator.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>Odtwarzany jest akord…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>Test dźwięku odtwarza akord i mówi, co się z nim stało.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Dziennik</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Zakończ</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Pomoc</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Uruchamianie…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Nowy użytkownik</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Zmiana danych użytkownika</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Nazwisko</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>Imię</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Numer albumu</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Anuluj</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>Usunąć użytkownika %1 z listy? Zapisane treningi pozostaną: kto zostanie ponownie dodany z tym numerem, będzie je kontynuować.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>Brakuje SoundFontu %1. Zamiast niego brzmi systemowy.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Podaj numer albumu: pod nim zapisywane są treningi.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>Numer albumu jest za długi. Może mieć najwyżej tyle znaków: %1.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>Nazwisko jest za długie. Nazwisko i imię mogą mieć najwyżej po tyle znaków: %1.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>„%1” nie może być numerem albumu. Wybierz inny.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>Numer albumu %1 jest już na liście. Wybierz tego użytkownika albo podaj inny numer.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>Plik %1 nie jest SoundFontem, który można odtworzyć, albo jest uszkodzony. SoundFont pozostaje bez zmian.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Wybór SoundFontu</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>Żaden dźwięk nie opuścił programu.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>Akord opuścił program: wbudowany syntezator zagrał przez %2, z SoundFontem %3; liczba dźwięków: %1.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>Akord opuścił program: wbudowany syntezator zagrał przez %1, z SoundFontem %2, z poziomem %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>Jeśli mimo to nic nie słychać: włącz głośniki lub słuchawki, ustaw je głośniej i wybierz je w systemowych ustawieniach dźwięku.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>Syntezator nie był gotowy na czas: komputer jest bardzo obciążony albo SoundFont jest bardzo duży. Spróbuj ponownie.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>Wyjście %1 zostało otwarte, ale nie przyjęło dźwięku. Być może kartę dźwiękową zajmuje inny program: zamknij go albo wybierz inne wyjście w systemowych ustawieniach dźwięku.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>SoundFont %1 nie zawiera brzmienia fortepianu. Wybierz inny SoundFont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>Akord opuścił program: urządzenie MIDI „%1” przyjęło bez błędu komunikaty w liczbie %2.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>Jeśli mimo to nic nie słychać: sprawdź, czy urządzenie jest włączone i dość głośne i czy odtwarza to, co przychodzi na kanale 1.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>Urządzenie MIDI „%1” jest nieosiągalne. Sprawdź jego kabel i to, czy jest włączone, albo wybierz inne wyjście.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>Ćwiczenie zakończyło się nieoczekiwanie. To, co zapisano wcześniej, nadal istnieje. Czy chcesz zobaczyć koniec dziennika?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>Ćwiczenie jest już otwarte. Po naciśnięciu OK jego okno pojawi się na wierzchu.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>Nie udało się uruchomić ćwiczenia (%1). Zainstaluj program ponownie; jeśli to nie pomoże, wyślij raport o błędzie z dziennika.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Czas</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Miejsce</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Numer</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Tekst</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Źródło</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Odśwież</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Kopiuj jako raport o błędzie</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Zamknij</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>Raport jest w schowku i można go wkleić do wiadomości.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>Dziennik jest pusty.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>Wystąpił błąd, którego program nie przewidział (%1). Jest w dzienniku; możesz kontynuować. Wyślij raport o błędzie z dziennika.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>Test jeszcze się nie skończył. Przerwać go bez wyników?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Przygotowywanie dźwięku…</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>Nie można było nic odtworzyć, ponieważ wyjście dźwięku nie jest gotowe. Sprawdź głośniki, słuchawki lub urządzenie MIDI i spróbuj ponownie. Nic nie zostało policzone.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Wybierz rodzaj akordu</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Wybrane rodzaje akordów</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Wybierz grupę akordów</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Wybrane grupy akordów</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>Tryb ćwiczenia „%1” ustala te ustawienia. Pozostają bez zmian:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Akordy: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Akordy: %1 z %2, za każdym razem losowane</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Zadania: %1, najwyżej %2 min</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Do wybrania: rodzaje akordów (co najmniej 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Do wybrania: grupy akordów (%1 z co najmniej %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Próba dźwięku: tylko przy pełnym wyborze</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Próba dźwięku: tylko po » (wszystkie grupy)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>Próbka brzmi: OK i próba dźwięku czekają na jej koniec</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Wczytaj test</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Nazwisko:</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>Imię:</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>Nr albumu:</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Egzamin</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>Plik lub jego folder nie istnieje.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>Brak uprawnień dostępu do pliku.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>System zgłasza: %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>To nie jest plik, który można odczytać.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>Plik jest za duży jak na test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>Test jest za duży, by zapisać go w pliku.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>Jednego ze znaków nie można odczytać.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>Tekst nie jest poprawnie zbudowanym XML.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>Element główny nie nazywa się „%1”.</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>Jest drugi element główny.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>W „%1” brakuje elementu „%2”.</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>W „%1” brakuje atrybutu „%2”.</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>W „%1” nie ma liczby całkowitej.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>Ta strona pomocy jest po angielsku.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… i jeszcze %1</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>Nie można pokazać tej strony pomocy: jest zbyt duża lub zbyt głęboko zagnieżdżona.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>Nazwa folderu zapisanych treningów, %1, nie jest w UTF-8 i nie można tam niczego zapisać. Możesz ćwiczyć, ale to, co teraz zapiszesz, przepadnie po zakończeniu programu. Podaj inne miejsce w MELVADO_STORE.</translation>
    </message>
    <message id="9681s">
        <source></source>
        <translation>voicing</translation>
    </message>
    <message id="9682s">
        <source></source>
        <translation>%1: bez odpowiedzi</translation>
    </message>
    <message id="9683s">
        <source></source>
        <translation>%1: dobrze, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1: źle, nadal bez odpowiedzi</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1: nierozpoznany, rozwiązanie to %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <translation>Rozwiązanie: %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <translation>Akord %1 z %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <translation>Proszę odpowiedzieć</translation>
    </message>
    <message id="9724s">
        <source></source>
        <translation>Koniec zadania, rozwiązano %1 z %2</translation>
    </message>
    <message id="9726s">
        <source></source>
        <translation>Koniec treningu: %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>Koniec testu</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>Czas minął</translation>
    </message>
    <message id="9731s">
        <source></source>
        <translation>%1: z „%2” do „%3”</translation>
    </message>
    <message id="9732s">
        <source></source>
        <translation>wszystkie z „%1” do „%2”</translation>
    </message>
</context>
</TS>
