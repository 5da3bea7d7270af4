<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="en_GB">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Print</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>(for 4- to 7-note chords and voicings)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(This replaces any progress saved earlier.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>octaves</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>Two-hand voicings</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>3- to 7-note chords</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Triads</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>4- to 7-note chords/two-hand voicings: name the chord group</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Four-note chords</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Five-note chords</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Six-note chords</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Seven-note chords</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Sequence</translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>downwards</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Chord root</translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>Number of chords</translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Chord</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Chord</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Range</translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>User</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Chord display</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Arpeggio speed</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Task</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Training completed</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>upwards</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Selected</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>Free practice</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Material</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>Selection??</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Select</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>selectable</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automatic</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Register</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>identify</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>accented</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>build</translation>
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
        <translation>The saved settings cannot be read. Please start a new training.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>Dom. 7th, alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>Dominant 7th</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>Dominant 7th, altered</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Settings</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>QUIT</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Results</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>Wrong</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>fixed (A&#xa0;=&#xa0;440&#xa0;Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Tuning</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Overall result</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>constant</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>all at once (no&#xa0;arpeggio)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Start</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Root</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Group</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Chord groups</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Half-diminished</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>high</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Identifying Jazz Chords</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Identifying Jazz Chords</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Chord sizes</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Sound</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Sound check</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>slow</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Volume</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>Tile no.:</translation>
    </message>
    <message id="379s">
        <source></source>
        <translation>Major 7th</translation>
    </message>
    <message id="380s">
        <source></source>
        <translation>Major 7th, altered</translation>
    </message>
    <message id="383s">
        <source></source>
        <extracomment>the next task is asked for</extracomment>
        <translation>manual</translation>
    </message>
    <message id="394s">
        <source></source>
        <translation>min</translation>
    </message>
    <message id="395s">
        <source></source>
        <translation>at least 1!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>at least 2!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>medium</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>Minor 7th</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Tonic minor</translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>Next task</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>low</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>No.</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>Symbol only</translation>
    </message>
    <message id="432s">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="438s">
        <source></source>
        <translation>Exam</translation>
    </message>
    <message id="461s">
        <source></source>
        <extracomment>the minutes with 394 and the seconds with 480 follow</extracomment>
        <translation>Time left:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Tasks left:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Right</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Direction</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>fast</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>very high</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>very slow</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>very low</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>very fast</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>Save your training progress?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>play</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Voice</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>Notes + symbol</translation>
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
        <translation>Show test status</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Hide test status</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Training (new)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Training (continued)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Training progress</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Exercise type</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Practice mode</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>unaccented</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>individual</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>variable</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>Diminished</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>from the bottom up</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>changing</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>random</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>Continue</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>Repeat</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>Repeat (check)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>Too hard!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>Back</translation>
    </message>
    <message id="671s">
        <source></source>
        <extracomment>MIDI note 36</extracomment>
        <translation>C2</translation>
    </message>
    <message id="672s">
        <source></source>
        <extracomment>MIDI note 48</extracomment>
        <translation>C3</translation>
    </message>
    <message id="673s">
        <source></source>
        <extracomment>MIDI note 60</extracomment>
        <translation>C4</translation>
    </message>
    <message id="674s">
        <source></source>
        <extracomment>MIDI note 72</extracomment>
        <translation>C5</translation>
    </message>
    <message id="675s">
        <source></source>
        <extracomment>MIDI note 84</extracomment>
        <translation>C6</translation>
    </message>
    <message id="676s">
        <source></source>
        <extracomment>MIDI note 96</extracomment>
        <translation>C7</translation>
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
        <translation>to</translation>
    </message>
    <message id="720s">
        <source></source>
        <extracomment>first of four lines of one message</extracomment>
        <translation>Sorry, something went wrong.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>The error has been recorded in Melvado's log.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>This step stops here, and the window will be closed.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Please try again. If that does not help, ask your teacher.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>One moment, please!</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Yes</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>No</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>The program has met an error that it cannot deal with, and ends.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>No frame is marked for a test. Right-click the frames whose settings the test is to fix, and choose “Exam”.</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>The test file could not be written.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>The test file cannot be read. The settings are unchanged.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Line</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>column</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>These settings of the test file do not exist here and were passed over:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>select all</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>take all back</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>Your stored trainings in %1 were written by a newer version of this program. They have been left exactly as they are. You can practise, but what you store now is lost when the program ends. Please install the newer version.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>The place for your stored trainings, %1, cannot be used (%2). You can practise, but what you store now is lost when the program ends. Please check that the folder exists and that you may write in it, then start the program again.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Another program is using your stored trainings in %1 and did not let go of them in time. Nothing has been changed. Please close the other program and try again.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>Your stored trainings in %1 can be read but not changed. They have been left as they are. You can practise, but what you store now is lost when the program ends. Please make the file and its folder writable, then start the program again.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>What you stored could not be written to %1: the disk is probably full (%2). What was stored before is still there, and the new is kept until the program ends. Please make room on the disk and store it again.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>The file with your stored trainings, %1, is damaged and could not be read. It has been kept under the name %2, and a new, empty file has been started. If you have a backup copy of the file, put it back with “Restore a backup…” in the window of Melvado.</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>One stored record (%1) is damaged and could not be read. It has been kept under the name %2. The settings start with their usual values; all else that is stored is still there.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>The server with the stored trainings, %1, is away (%2). You can practise. What you store now is kept on this computer and brought to the server as soon as it is back, also when you start the program on another day.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>Your stored trainings in %1 cannot be read at the moment (%2). Nothing has been changed. You can practise; please start the program again later to go on with them.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>The address of the server with the stored trainings (MELVADO_STORE) cannot be read. Nothing has been made or changed. You can practise, but what you store now is lost when the program ends. Please write it in the form postgresql://user:password@host/database, then start the program again.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>The server with the stored trainings, %1, cannot be used (%2). You can practise, but what you store now is lost when the program ends. Please tell the person who looks after the computers, or start the program again later.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>A training that was kept on this computer while the server was away has now been brought to %1. A newer one had been stored there meanwhile, which holds; the one from this computer was kept beside it, under a name that ends in %2. Whoever looks after the server can bring it back.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>What you stored could not be written to %1 at the moment (%2). It is kept on this computer and brought there as soon as that can be done, also when you start the program on another day.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>%1, who was added on this computer while the server was away, could not be added there: the number %2 belongs to %3. Please check the number and add the user again.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>The file in which this computer keeps what the server has not taken yet, %1, is damaged or of another version of this program and could not be read. It has been kept under the name %2, and a new, empty file has been started. Please tell the person who looks after the computers.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>The file %1 is no backup of stored trainings. Nothing has been changed.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>The backup %1 is damaged (%2). Nothing has been changed.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>The backup %1 was written by a newer version of this program. Nothing has been changed. Please install the newer version.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Another program is using the stored trainings in %1. Nothing has been changed. Please close the exercise and every other program that uses them, and try again.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>The backup %1 could not be restored (%2). What was stored is still there as it was.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>The file %1 is the one that is in use now. Please choose a backup of it.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>The exercise makes no sound: the file with the sounds of the instruments (soundfont) is damaged: %1. Install the package fluid-soundfont-gm again, then start the program again.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>The exercise makes no sound: the file with the sounds of the instruments (soundfont) is missing. Install the package fluid-soundfont-gm, then start the program again.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>The exercise makes no sound: no sound output was found (tried: %1). Check that loudspeakers or headphones are connected and chosen in the sound settings of the system, then start the program again.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>The sound output has stopped. Check the loudspeakers or headphones and the sound settings of the system, then try again.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>The MIDI device "%1" is not there any more. Check its cable and whether it is switched on, then try again.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>MIDI device number %1 does not exist; there are %2 devices. Choose another MIDI device in Melvado.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>The soundfont that was chosen, %1, is missing or damaged. %2 plays in its place. Choose another soundfont in Melvado.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>The record of your exercise could not be saved in the folder %1 (%2). It has been saved as %3 instead. Please check that the folder exists, that you may write in it and that the disk is not full.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>The record of your exercise could not be saved, neither in the folder %1 (%2) nor in the program's own folder. Make room on the disk and try again, or choose another folder. Until then it is kept, but not beyond the end of the program.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Try again</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Another folder…</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Give the record up</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Save the record</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>The record could not be saved as %1 (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Restore a backup…</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Choose a backup</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>Put the backup %1 (last changed: %2) in the place of %3? Users, settings, trainings and the log are those of the backup then. What is stored now is kept under another name.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>The backup %1 has been restored. What was stored before has been kept under the name %2.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>The language file %1 cannot be read and is left out. If it came with the program, install the program again.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>No words were found for the language of this program, which is why its texts read "VOID". Install the program again, or start it in another language.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>The language file %1 is larger than any language is (%2 KB at the most) and is left out.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>The language file %1 asks for further files and is left out. All words of a language must be in one file.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>The language file %1 is damaged and is left out. Make it again from its source, or take it out of its folder.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>Further language files have faults and are left out too: %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado is open already, but does not answer. If it is only busy, wait for it. Do you want to end it and start it again? What has not been stored there may be lost.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>The exercise is open already, but does not answer. If it is only busy, wait for it. Do you want to end it and start it again? What has not been stored there may be lost.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>It could not be ended. Sign out of this computer and in again, then start the program once more.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>The exercise does not answer. If it is only busy, wait for it. Do you want to end it? What has not been stored there may be lost.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>The training could not be saved. Try again?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>There is no printer. The page was saved as %1.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>The printer %1 did not take the page: %2. Check that it is switched on and connected, and print again.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>The printer %1 is not ready. Check that it is switched on, connected and has paper, and print again.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>There is no printer, and the page could not be saved as a file in the folder %1 either (%2). Check that you may write there and that the disk is not full.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>There is no sound any more. The clock stands, and nothing is counted. As soon as there is sound again, the exercise goes on by itself and plays an open task once more. Check the loudspeakers, the headphones or the MIDI device.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Contents</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Back</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Forward</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>The page “%1” of the help was not found. Help pages are looked for in: %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Ear training</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>Who is practising?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Nobody (without a name)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Add…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Change…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Remove…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Language</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Sound output</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Built-in synthesiser</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (not connected)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Test the sound</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Choose a soundfont…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>Soundfont of the system</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>Soundfont: %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>The soundfont of the system plays.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>%1 is not connected. The built-in synthesiser plays in its place.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>A chord is being played…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>The sound test plays a chord and tells what became of it.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Log</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Quit</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Help</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Starting…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Add a user</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Change a user</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>First name</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Matriculation number</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>Remove %1 from the list? The stored trainings are kept: whoever is added with this number again goes on with them.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>The soundfont %1 is missing. That of the system plays in its place.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Please enter the matriculation number: the trainings are kept under it.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>The matriculation number is too long. It may have up to %1 characters.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>The name is too long. Name and first name may have up to %1 characters each.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>"%1" cannot be a matriculation number. Please choose another one.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>The matriculation number %1 is in the list already. Choose that user, or enter another number.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>The file %1 is no soundfont that can be played, or it is damaged. The soundfont stays as it was.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Choose a soundfont</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>No sound left the program.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>The chord left the program: the built-in synthesiser played %1 notes through %2, with the soundfont %3.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>The chord left the program: the built-in synthesiser played through %1, with the soundfont %2, at a level of %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>If you hear nothing all the same: switch on the loudspeakers or headphones, turn them up, and choose them in the sound settings of the system.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>The synthesiser was not ready in time: the computer is very busy, or the soundfont is very large. Try it again.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>%1 was opened but took no sound. Another program may hold the sound card: close it, or choose another output in the sound settings of the system.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>The soundfont %1 has no sound for the piano. Choose another soundfont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>The chord left the program: the MIDI device "%1" took %2 messages without an error.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>If you hear nothing all the same: check that the device is switched on and turned up, and that it plays what arrives on channel 1.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>The MIDI device "%1" cannot be reached. Check its cable and whether it is switched on, or choose another output.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>The exercise has ended unexpectedly. What was stored before is still there. Do you want to see the end of the log?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>The exercise is open already. After OK its window comes to the front.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>The exercise could not be started (%1). Install the program again; if that does not help, send the fault report from the log.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Time</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Place</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Number</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Source</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Refresh</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Copy as a fault report</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>The report is in the clipboard and can be pasted into a mail.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>The log is empty.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>An error has occurred that the program did not expect (%1). It is in the log; you can go on. Please send the fault report from the log.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>The test is not over yet. End it without results?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Preparing the sound ...</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>Nothing could be played: the sound output is not ready. Check the loudspeakers, the headphones or the MIDI device, then try again. Nothing has been counted.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Choose a chord size</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Chosen chord sizes</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Choose a chord group</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Chosen chord groups</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>The practice mode “%1” holds these settings. They stay as they are:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Chords: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Chords: %1 of %2, mixed anew each time</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Tasks: %1, in at most %2 min</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Still to select: chord sizes (at least 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Still to select: chord groups (%1 of at least %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Sound check: only with a complete selection</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Sound check: only after » (all chord groups)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>The sample is playing: OK and the sound check wait for its end</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Read a test</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Save settings</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Name:</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>First name:</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>Matriculation no.:</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Exam</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>The file or its folder does not exist.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>Access to the file is denied.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>The disk is full.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>The system says: %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>This is not a file that can be read.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>The file is too large for a test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>The test is too large for a file.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>There is a character that cannot be read.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>The text is not well-formed XML.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>The root element is not "%1".</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>There is a second root element.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>"%1" has no element "%2".</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>"%1" has no attribute "%2".</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>"%1" holds no whole number.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>This page of the help is in English.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… and %1 more</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>This page of the help cannot be shown: it is too large, or too deeply nested.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>The name of the folder for the stored trainings, %1, is not in UTF-8, and nothing can be stored there. You can practise, but what you store now is lost when the program ends. Please name another place in MELVADO_STORE.</translation>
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
        <translation>%1: right, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1: wrong, still open</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1: lost, the solution is %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <extracomment>%1 is a chord or a group; spoken by a reader of the screen</extracomment>
        <translation>Solution: %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <extracomment>%1 and %2 are numbers; spoken by a reader of the screen</extracomment>
        <translation>Chord %1 of %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <extracomment>spoken by a reader of the screen when a playback has ended</extracomment>
        <translation>Please answer</translation>
    </message>
    <message id="9724s">
        <source></source>
        <extracomment>%1 and %2 are numbers of chords</extracomment>
        <translation>End of the task, %1 of %2 solved</translation>
    </message>
    <message id="9726s">
        <source></source>
        <extracomment>%1 is text 130 or 638</extracomment>
        <translation>End of the training: %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>End of the test</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>Time is up</translation>
    </message>
    <message id="9731s">
        <source></source>
        <extracomment>%1 is an entry, %2 and %3 are lists; spoken by a reader of the screen</extracomment>
        <translation>%1: from “%2” to “%3”</translation>
    </message>
    <message id="9732s">
        <source></source>
        <extracomment>%1 and %2 are lists; spoken by a reader of the screen</extracomment>
        <translation>all from “%1” to “%2”</translation>
    </message>
</context>
</TS>
