<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Melvado authors -->
<!-- SPDX-License-Identifier: Apache-2.0 -->
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="1s">
        <source></source>
        <translation>Imprimir</translation>
    </message>
    <message id="2s">
        <source></source>
        <translation>(para acordes de 4 a 7 notas y voicings)</translation>
    </message>
    <message id="6s">
        <source></source>
        <extracomment>first part of the version line, before 699 and the number</extracomment>
        <translation>vmod17</translation>
    </message>
    <message id="8s">
        <source></source>
        <extracomment>second line of the question 495</extracomment>
        <translation>(Sustituirá al que se haya guardado antes.)</translation>
    </message>
    <message id="41s">
        <source></source>
        <extracomment>a number from 2 to 5 stands before it</extracomment>
        <translation>octavas</translation>
    </message>
    <message id="45s">
        <source></source>
        <translation>Voicings a 2 manos</translation>
    </message>
    <message id="49s">
        <source></source>
        <translation>De 3 a 7 notas</translation>
    </message>
    <message id="51s">
        <source></source>
        <translation>Tríadas</translation>
    </message>
    <message id="56s">
        <source></source>
        <translation>Acordes de 4 a 7 notas/voicings a dos manos: identificar el grupo</translation>
    </message>
    <message id="57s">
        <source></source>
        <translation>Acordes de 4 notas</translation>
    </message>
    <message id="60s">
        <source></source>
        <translation>Acordes de 5 notas</translation>
    </message>
    <message id="62s">
        <source></source>
        <translation>Acordes de 6 notas</translation>
    </message>
    <message id="64s">
        <source></source>
        <translation>Acordes de 7 notas</translation>
    </message>
    <message id="78s">
        <source></source>
        <extracomment>how one task follows another</extracomment>
        <translation>Avance</translation>
    </message>
    <message id="84s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>descendente</translation>
    </message>
    <message id="87s">
        <source></source>
        <extracomment>whether the root is accented</extracomment>
        <translation>Fund. del acorde</translation>
    </message>
    <message id="88s">
        <source></source>
        <extracomment>chords in one task</extracomment>
        <translation>N.º de acordes</translation>
    </message>
    <message id="95s">
        <source></source>
        <extracomment>heading of the list of chords; 700 follows</extracomment>
        <translation>Acorde</translation>
    </message>
    <message id="97s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Acorde</translation>
    </message>
    <message id="107s">
        <source></source>
        <translation>Ámbito</translation>
    </message>
    <message id="109s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Usuario</translation>
    </message>
    <message id="114s">
        <source></source>
        <translation>Mostrar acorde</translation>
    </message>
    <message id="116s">
        <source></source>
        <translation>Tempo del arpegio</translation>
    </message>
    <message id="129s">
        <source></source>
        <extracomment>" 1" follows</extracomment>
        <translation>Pregunta</translation>
    </message>
    <message id="130s">
        <source></source>
        <translation>Objetivo alcanzado</translation>
    </message>
    <message id="133s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>ascendente</translation>
    </message>
    <message id="135s">
        <source></source>
        <translation>Elegidos</translation>
    </message>
    <message id="136s">
        <source></source>
        <translation>Práctica libre</translation>
    </message>
    <message id="138s">
        <source></source>
        <translation>Material</translation>
    </message>
    <message id="139s">
        <source></source>
        <extracomment>on the OK button while the selection is incomplete</extracomment>
        <translation>¿Selección?</translation>
    </message>
    <message id="140s">
        <source></source>
        <translation>Disponibles</translation>
    </message>
    <message id="141s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>a elegir</translation>
    </message>
    <message id="142s">
        <source></source>
        <extracomment>the tasks follow by themselves</extracomment>
        <translation>automático</translation>
    </message>
    <message id="153s">
        <source></source>
        <translation>Registro</translation>
    </message>
    <message id="154s">
        <source></source>
        <translation>Identificar</translation>
    </message>
    <message id="156s">
        <source></source>
        <translation>acentuada</translation>
    </message>
    <message id="160s">
        <source></source>
        <translation>Formar</translation>
    </message>
    <message id="189s">
        <source></source>
        <extracomment>a blank and 700 follow</extracomment>
        <translation>Fecha</translation>
    </message>
    <message id="194s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>directo</translation>
    </message>
    <message id="196s">
        <source></source>
        <translation>No se pueden leer los ajustes guardados. Empiece un entrenamiento nuevo.</translation>
    </message>
    <message id="199s">
        <source></source>
        <extracomment>short form of 201 for a small label</extracomment>
        <translation>7.ª dom., alt.</translation>
    </message>
    <message id="200s">
        <source></source>
        <translation>7.ª de dominante</translation>
    </message>
    <message id="201s">
        <source></source>
        <translation>7.ª de dominante, alt.</translation>
    </message>
    <message id="221s">
        <source></source>
        <extracomment>window title of the settings screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Ajustes</translation>
    </message>
    <message id="223s">
        <source></source>
        <translation>SALIR</translation>
    </message>
    <message id="224s">
        <source></source>
        <extracomment>window title of the results screen, after 348 and 700; begins with the blank after 700</extracomment>
        <translation> Resultados</translation>
    </message>
    <message id="232s">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="238s">
        <source></source>
        <translation>fija (la3&#xa0;=&#xa0;440&#xa0;Hz)</translation>
    </message>
    <message id="243s">
        <source></source>
        <translation>Afinación</translation>
    </message>
    <message id="275s">
        <source></source>
        <translation>Resultado global</translation>
    </message>
    <message id="277s">
        <source></source>
        <extracomment>of the root of the tasks and of the timbre</extracomment>
        <translation>constante</translation>
    </message>
    <message id="278s">
        <source></source>
        <translation>simultáneas (sin&#xa0;arpegio)</translation>
    </message>
    <message id="287s">
        <source></source>
        <extracomment>window title of the first screen, after 347 and 700; begins with the blank after 700</extracomment>
        <translation> Inicio</translation>
    </message>
    <message id="297s">
        <source></source>
        <translation>Fundamental</translation>
    </message>
    <message id="301s">
        <source></source>
        <extracomment>what is asked for</extracomment>
        <translation>Grupo</translation>
    </message>
    <message id="302s">
        <source></source>
        <translation>Grupos de acordes</translation>
    </message>
    <message id="312s">
        <source></source>
        <translation>Semidisminuido</translation>
    </message>
    <message id="319s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>alto</translation>
    </message>
    <message id="347s">
        <source></source>
        <extracomment>title of the module</extracomment>
        <translation>Identificar acordes de jazz</translation>
    </message>
    <message id="348s">
        <source></source>
        <extracomment>title of the exercise</extracomment>
        <translation>Identificar acordes de jazz</translation>
    </message>
    <message id="364s">
        <source></source>
        <translation>Tipos de acorde</translation>
    </message>
    <message id="365s">
        <source></source>
        <translation>Timbre</translation>
    </message>
    <message id="366s">
        <source></source>
        <translation>Probar sonido</translation>
    </message>
    <message id="371s">
        <source></source>
        <translation>lento</translation>
    </message>
    <message id="372s">
        <source></source>
        <translation>Volumen</translation>
    </message>
    <message id="374s">
        <source></source>
        <extracomment>a number follows</extracomment>
        <translation>Casilla</translation>
    </message>
    <message id="379s">
        <source></source>
        <translation>7.ª mayor</translation>
    </message>
    <message id="380s">
        <source></source>
        <translation>7.ª mayor, alt.</translation>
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
        <translation>¡al menos 1!</translation>
    </message>
    <message id="396s">
        <source></source>
        <translation>¡al menos 2!</translation>
    </message>
    <message id="400s">
        <source></source>
        <translation>medio</translation>
    </message>
    <message id="409s">
        <source></source>
        <translation>7.ª menor</translation>
    </message>
    <message id="410s">
        <source></source>
        <translation>Tónica menor</translation>
    </message>
    <message id="420s">
        <source></source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message id="424s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>bajo</translation>
    </message>
    <message id="426s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>N.º</translation>
    </message>
    <message id="429s">
        <source></source>
        <translation>solo cifrado</translation>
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
        <translation>Quedan:</translation>
    </message>
    <message id="462s">
        <source></source>
        <extracomment>a blank and a number follow</extracomment>
        <translation>Preguntas restantes:</translation>
    </message>
    <message id="468s">
        <source></source>
        <translation>Acierto</translation>
    </message>
    <message id="469s">
        <source></source>
        <extracomment>of an arpeggio</extracomment>
        <translation>Dirección</translation>
    </message>
    <message id="470s">
        <source></source>
        <translation>rápido</translation>
    </message>
    <message id="476s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>muy alto</translation>
    </message>
    <message id="477s">
        <source></source>
        <translation>muy lento</translation>
    </message>
    <message id="478s">
        <source></source>
        <extracomment>not shown at present</extracomment>
        <translation>muy bajo</translation>
    </message>
    <message id="479s">
        <source></source>
        <translation>muy rápido</translation>
    </message>
    <message id="480s">
        <source></source>
        <translation>s</translation>
    </message>
    <message id="495s">
        <source></source>
        <translation>¿Guardar el progreso del entrenamiento?</translation>
    </message>
    <message id="496s">
        <source></source>
        <translation>Tocar</translation>
    </message>
    <message id="499s">
        <source></source>
        <extracomment>a number from 1 to 7 follows</extracomment>
        <translation>Voz</translation>
    </message>
    <message id="507s">
        <source></source>
        <translation>Notas + cifrado</translation>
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
        <translation>Mostrar estado del test</translation>
    </message>
    <message id="552s">
        <source></source>
        <translation>Ocultar estado del test</translation>
    </message>
    <message id="564s">
        <source></source>
        <translation>Entrenamiento (nuevo)</translation>
    </message>
    <message id="565s">
        <source></source>
        <translation>Entrenamiento (continuar)</translation>
    </message>
    <message id="566s">
        <source></source>
        <translation>Progreso</translation>
    </message>
    <message id="586s">
        <source></source>
        <translation>Tipo de ejercicio</translation>
    </message>
    <message id="587s">
        <source></source>
        <translation>Modo de estudio</translation>
    </message>
    <message id="588s">
        <source></source>
        <translation>sin acento</translation>
    </message>
    <message id="589s">
        <source></source>
        <extracomment>each voice has a timbre of its own</extracomment>
        <translation>uno por voz</translation>
    </message>
    <message id="603s">
        <source></source>
        <translation>variable</translation>
    </message>
    <message id="609s">
        <source></source>
        <translation>Disminuido</translation>
    </message>
    <message id="615s">
        <source></source>
        <translation>de grave a agudo</translation>
    </message>
    <message id="623s">
        <source></source>
        <extracomment>of the root of the tasks</extracomment>
        <translation>variable</translation>
    </message>
    <message id="624s">
        <source></source>
        <extracomment>direction of an arpeggio</extracomment>
        <translation>aleatoria</translation>
    </message>
    <message id="625s">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="629s">
        <source></source>
        <translation>Repetir</translation>
    </message>
    <message id="632s">
        <source></source>
        <translation>Repetir (comprobar)</translation>
    </message>
    <message id="638s">
        <source></source>
        <translation>¡Demasiado difícil!</translation>
    </message>
    <message id="640s">
        <source></source>
        <translation>Volver</translation>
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
        <translation>versión</translation>
    </message>
    <message id="700s">
        <source></source>
        <extracomment>stands between the two parts of a window title and after the heading 95</extracomment>
        <translation>:</translation>
    </message>
    <message id="702s">
        <source></source>
        <extracomment>between two notes</extracomment>
        <translation>a</translation>
    </message>
    <message id="720s">
        <source></source>
        <extracomment>first of four lines of one message</extracomment>
        <translation>Lo sentimos: se ha producido un error.</translation>
    </message>
    <message id="721s">
        <source></source>
        <extracomment>second of four lines</extracomment>
        <translation>Ha quedado anotado en el registro de Melvado.</translation>
    </message>
    <message id="722s">
        <source></source>
        <extracomment>third of four lines</extracomment>
        <translation>La operación en curso se interrumpe aquí y la ventana se cerrará.</translation>
    </message>
    <message id="723s">
        <source></source>
        <extracomment>last of four lines</extracomment>
        <translation>Inténtelo de nuevo. Si no da resultado, consulte a su profesor o profesora.</translation>
    </message>
    <message id="726s">
        <source></source>
        <translation>¡Un momento, por favor!</translation>
    </message>
    <message id="9001s">
        <source></source>
        <translation>Sí</translation>
    </message>
    <message id="9002s">
        <source></source>
        <translation>No</translation>
    </message>
    <message id="9003s">
        <source></source>
        <translation>El programa ha encontrado un error que no puede resolver y va a cerrarse.</translation>
    </message>
    <message id="9011s">
        <source></source>
        <translation>No hay ningún recuadro marcado para un test. Haga clic con el botón derecho en los recuadros cuyos ajustes deba fijar el test y elija «Examen».</translation>
    </message>
    <message id="9012s">
        <source></source>
        <translation>No se ha podido guardar el archivo del test.</translation>
    </message>
    <message id="9013s">
        <source></source>
        <translation>No se puede leer el archivo del test. Los ajustes no han cambiado.</translation>
    </message>
    <message id="9014s">
        <source></source>
        <translation>Línea</translation>
    </message>
    <message id="9015s">
        <source></source>
        <translation>columna</translation>
    </message>
    <message id="9016s">
        <source></source>
        <translation>Estos ajustes del archivo del test no existen aquí y se han pasado por alto:</translation>
    </message>
    <message id="9017s">
        <source></source>
        <translation>elegir todo</translation>
    </message>
    <message id="9018s">
        <source></source>
        <translation>quitar todo</translation>
    </message>
    <message id="9101s">
        <source></source>
        <translation>Sus entrenamientos guardados en %1 proceden de una versión más reciente de este programa. Se han dejado tal como estaban. Puede practicar, pero lo que guarde ahora se perderá al cerrar el programa. Instale la versión más reciente.</translation>
    </message>
    <message id="9102s">
        <source></source>
        <translation>El lugar de sus entrenamientos guardados, %1, no se puede usar (%2). Puede practicar, pero lo que guarde ahora se perderá al cerrar el programa. Compruebe que la carpeta existe y que tiene permiso para escribir en ella, y vuelva a iniciar el programa.</translation>
    </message>
    <message id="9103s">
        <source></source>
        <translation>Otro programa está usando sus entrenamientos guardados en %1 y no los ha liberado a tiempo. No se ha cambiado nada. Cierre el otro programa e inténtelo de nuevo.</translation>
    </message>
    <message id="9104s">
        <source></source>
        <translation>Sus entrenamientos guardados en %1 se pueden leer, pero no modificar. Se han dejado como estaban. Puede practicar, pero lo que guarde ahora se perderá al cerrar el programa. Permita la escritura en el archivo y en su carpeta y vuelva a iniciar el programa.</translation>
    </message>
    <message id="9105s">
        <source></source>
        <translation>No se ha podido guardar en %1: probablemente el disco está lleno (%2). Lo que había guardado antes sigue ahí, y lo que acaba de guardar se conserva hasta que se cierre el programa. Libere espacio en el disco y guárdelo otra vez.</translation>
    </message>
    <message id="9106s">
        <source></source>
        <translation>El archivo con sus entrenamientos guardados, %1, está dañado y no se ha podido leer. Se ha conservado con el nombre %2 y se ha creado un archivo nuevo, vacío. Si tiene una copia de seguridad del archivo, restáurela en la ventana de Melvado con «Restaurar una copia…».</translation>
    </message>
    <message id="9107s">
        <source></source>
        <translation>Una de las entradas guardadas (%1) está dañada y no se ha podido leer. Se ha conservado con el nombre %2. Los ajustes empiezan con sus valores habituales; todo lo demás que había guardado sigue ahí.</translation>
    </message>
    <message id="9108s">
        <source></source>
        <translation>El servidor de los entrenamientos guardados, %1, no está disponible (%2). Puede practicar. Lo que guarde ahora se conserva en este ordenador y se lleva al servidor en cuanto vuelva a estar disponible, también si inicia el programa otro día.</translation>
    </message>
    <message id="9109s">
        <source></source>
        <translation>En este momento, sus entrenamientos guardados en %1 no se pueden leer (%2). No se ha cambiado nada. Puede practicar; para continuarlos, vuelva a iniciar el programa más tarde.</translation>
    </message>
    <message id="9110s">
        <source></source>
        <translation>No se puede leer la dirección del servidor con los entrenamientos guardados (MELVADO_STORE). No se ha creado ni cambiado nada. Puede practicar, pero lo que guarde ahora se perderá al terminar el programa. Escríbala en la forma postgresql://usuario:contraseña@equipo/base y vuelva a iniciar el programa.</translation>
    </message>
    <message id="9111s">
        <source></source>
        <translation>El servidor de los entrenamientos guardados, %1, no se puede usar (%2). Puede practicar, pero lo que guarde ahora se perderá al cerrar el programa. Avise a la persona que se ocupa de los ordenadores o inicie el programa de nuevo más tarde.</translation>
    </message>
    <message id="9112s">
        <source></source>
        <translation>Un entrenamiento que se conservaba en este ordenador mientras el servidor no estaba disponible se ha llevado ahora a %1. Entretanto se había guardado allí uno más reciente, que es el válido; el de este ordenador se ha conservado a su lado, con un nombre que termina en %2. La persona que se ocupa del servidor puede recuperarlo.</translation>
    </message>
    <message id="9113s">
        <source></source>
        <translation>Lo que ha guardado no se ha podido escribir en %1 por el momento (%2). Se conserva en este ordenador y se llevará allí en cuanto sea posible, también si inicia el programa otro día.</translation>
    </message>
    <message id="9114s">
        <source></source>
        <translation>No se ha podido añadir en el servidor a %1, que se añadió en este ordenador mientras el servidor no estaba disponible: el número %2 pertenece a %3. Compruebe el número y añada al usuario otra vez.</translation>
    </message>
    <message id="9117s">
        <source></source>
        <translation>El archivo en el que este ordenador conserva lo que el servidor aún no ha recibido, %1, está dañado o es de otra versión de este programa y no se ha podido leer. Se ha conservado con el nombre %2 y se ha creado un archivo nuevo, vacío. Avise a la persona que se ocupa de los ordenadores.</translation>
    </message>
    <message id="9120s">
        <source></source>
        <translation>El archivo %1 no es una copia de seguridad de entrenamientos guardados. No se ha cambiado nada.</translation>
    </message>
    <message id="9121s">
        <source></source>
        <translation>La copia de seguridad %1 está dañada (%2). No se ha cambiado nada.</translation>
    </message>
    <message id="9122s">
        <source></source>
        <translation>La copia de seguridad %1 procede de una versión más reciente de este programa. No se ha cambiado nada. Instale la versión más reciente.</translation>
    </message>
    <message id="9123s">
        <source></source>
        <translation>Otro programa está usando los entrenamientos guardados en %1. No se ha cambiado nada. Cierre el ejercicio y cualquier otro programa que los use e inténtelo de nuevo.</translation>
    </message>
    <message id="9124s">
        <source></source>
        <translation>La copia de seguridad %1 no se ha podido restaurar (%2). Lo que estaba guardado sigue ahí, tal como estaba.</translation>
    </message>
    <message id="9125s">
        <source></source>
        <translation>El archivo %1 es el que está en uso ahora. Elija una copia de seguridad de él.</translation>
    </message>
    <message id="9151s">
        <source></source>
        <translation>El ejercicio no suena: el archivo con los sonidos de los instrumentos (soundfont) está dañado: %1. Vuelva a instalar el paquete fluid-soundfont-gm e inicie de nuevo el programa.</translation>
    </message>
    <message id="9152s">
        <source></source>
        <translation>El ejercicio no suena: falta el archivo con los sonidos de los instrumentos (soundfont). Instale el paquete fluid-soundfont-gm e inicie de nuevo el programa.</translation>
    </message>
    <message id="9153s">
        <source></source>
        <translation>El ejercicio no suena: no se ha encontrado ninguna salida de audio (se ha probado: %1). Compruebe que los altavoces o los auriculares están conectados y seleccionados en los ajustes de sonido del sistema, y vuelva a iniciar el programa.</translation>
    </message>
    <message id="9154s">
        <source></source>
        <translation>La salida de audio ha dejado de funcionar. Compruebe los altavoces o los auriculares y los ajustes de sonido del sistema e inténtelo de nuevo.</translation>
    </message>
    <message id="9155s">
        <source></source>
        <translation>El dispositivo MIDI «%1» ya no está disponible. Compruebe el cable y que esté encendido e inténtelo de nuevo.</translation>
    </message>
    <message id="9156s">
        <source></source>
        <translation>No existe el dispositivo MIDI número %1; dispositivos presentes: %2. Elija otro dispositivo MIDI en Melvado.</translation>
    </message>
    <message id="9157s">
        <source></source>
        <translation>El soundfont elegido, %1, falta o está dañado. En su lugar suena %2. Elija otro soundfont en Melvado.</translation>
    </message>
    <message id="9201s">
        <source></source>
        <translation>El informe de su ejercicio no se ha podido guardar en la carpeta %1 (%2). En su lugar se ha guardado como %3. Compruebe que la carpeta existe, que tiene permiso para escribir en ella y que el disco no está lleno.</translation>
    </message>
    <message id="9202s">
        <source></source>
        <translation>El informe de su ejercicio no se ha podido guardar, ni en la carpeta %1 (%2) ni en la carpeta propia del programa. Libere espacio en el disco e inténtelo de nuevo, o elija otra carpeta. Hasta entonces se conserva, pero no más allá del final del programa.</translation>
    </message>
    <message id="9203s">
        <source></source>
        <translation>Intentarlo de nuevo</translation>
    </message>
    <message id="9204s">
        <source></source>
        <translation>Otra carpeta…</translation>
    </message>
    <message id="9205s">
        <source></source>
        <translation>Renunciar al informe</translation>
    </message>
    <message id="9206s">
        <source></source>
        <translation>Guardar el informe</translation>
    </message>
    <message id="9207s">
        <source></source>
        <translation>El informe no se ha podido guardar como %1 (%2).</translation>
    </message>
    <message id="9208s">
        <source></source>
        <translation>Restaurar una copia…</translation>
    </message>
    <message id="9209s">
        <source></source>
        <translation>Elegir una copia de seguridad</translation>
    </message>
    <message id="9210s">
        <source></source>
        <translation>¿Poner la copia de seguridad %1 (última modificación: %2) en el lugar de %3? Los usuarios, los ajustes, los entrenamientos y el registro serán entonces los de la copia. Lo que está guardado ahora se conserva con otro nombre.</translation>
    </message>
    <message id="9211s">
        <source></source>
        <translation>Se ha restaurado la copia de seguridad %1. Lo que estaba guardado antes se ha conservado con el nombre %2.</translation>
    </message>
    <message id="9251s">
        <source></source>
        <translation>No se puede leer el archivo de idioma %1 y se omite. Si forma parte del programa, vuelva a instalar el programa.</translation>
    </message>
    <message id="9252s">
        <source></source>
        <translation>No se han encontrado los textos del idioma de este programa; por eso aparece «VOID» en su lugar. Vuelva a instalar el programa o inícielo en otro idioma.</translation>
    </message>
    <message id="9253s">
        <source></source>
        <translation>El archivo de idioma %1 es mayor de lo que puede ser un idioma (%2 KB como máximo) y se omite.</translation>
    </message>
    <message id="9254s">
        <source></source>
        <translation>El archivo de idioma %1 pide otros archivos y se omite. Todas las palabras de un idioma deben estar en un solo archivo.</translation>
    </message>
    <message id="9255s">
        <source></source>
        <translation>El archivo de idioma %1 está dañado y se omite. Vuelva a crearlo a partir de su fuente o retírelo de su carpeta.</translation>
    </message>
    <message id="9256s">
        <source></source>
        <translation>Otros archivos de idioma tienen errores y también se omiten: %1.</translation>
    </message>
    <message id="9257s">
        <source></source>
        <translation>Melvado ya está abierto, pero no responde. Si solo está ocupado, espere. ¿Quiere cerrarlo e iniciarlo de nuevo? Lo que aún no se haya guardado allí puede perderse.</translation>
    </message>
    <message id="9258s">
        <source></source>
        <translation>El ejercicio ya está abierto, pero no responde. Si solo está ocupado, espere. ¿Quiere cerrarlo e iniciarlo de nuevo? Lo que aún no se haya guardado allí puede perderse.</translation>
    </message>
    <message id="9259s">
        <source></source>
        <translation>No se pudo cerrar. Cierre la sesión de este equipo, vuelva a iniciarla y arranque el programa otra vez.</translation>
    </message>
    <message id="9260s">
        <source></source>
        <translation>El ejercicio no responde. Si solo está ocupado, espere. ¿Quiere cerrarlo? Lo que aún no se haya guardado allí puede perderse.</translation>
    </message>
    <message id="9301s">
        <source></source>
        <translation>No se ha podido guardar el entrenamiento. ¿Intentarlo de nuevo?</translation>
    </message>
    <message id="9302s">
        <source></source>
        <translation>No hay ninguna impresora configurada. La página se ha guardado como %1.</translation>
    </message>
    <message id="9303s">
        <source></source>
        <translation>La impresora %1 no ha aceptado la página: %2. Compruebe que está encendida y conectada, y vuelva a imprimir.</translation>
    </message>
    <message id="9304s">
        <source></source>
        <translation>La impresora %1 no está lista. Compruebe que está encendida y conectada y que tiene papel, y vuelva a imprimir.</translation>
    </message>
    <message id="9305s">
        <source></source>
        <translation>No hay ninguna impresora configurada y tampoco se ha podido guardar la página como archivo en la carpeta %1 (%2). Compruebe que tiene permiso para escribir en ella y que el disco no está lleno.</translation>
    </message>
    <message id="9306s">
        <source></source>
        <translation>Ya no hay sonido. El reloj está parado y no se cuenta nada. En cuanto vuelva el sonido, el ejercicio continúa por sí solo y la tarea abierta suena otra vez. Compruebe los altavoces, los auriculares o el dispositivo MIDI.</translation>
    </message>
    <message id="9391s">
        <source></source>
        <translation>Contenido</translation>
    </message>
    <message id="9392s">
        <source></source>
        <translation>Atrás</translation>
    </message>
    <message id="9393s">
        <source></source>
        <translation>Adelante</translation>
    </message>
    <message id="9394s">
        <source></source>
        <translation>No se ha encontrado la página «%1» de la ayuda. Las páginas de ayuda se buscan en: %2</translation>
    </message>
    <message id="9401s">
        <source></source>
        <translation>Educar el oído</translation>
    </message>
    <message id="9402s">
        <source></source>
        <translation>¿Quién practica?</translation>
    </message>
    <message id="9403s">
        <source></source>
        <translation>Nadie (sin nombre)</translation>
    </message>
    <message id="9404s">
        <source></source>
        <translation>Nuevo…</translation>
    </message>
    <message id="9405s">
        <source></source>
        <translation>Editar…</translation>
    </message>
    <message id="9406s">
        <source></source>
        <translation>Quitar…</translation>
    </message>
    <message id="9407s">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="9408s">
        <source></source>
        <translation>Salida de audio</translation>
    </message>
    <message id="9409s">
        <source></source>
        <translation>Sintetizador integrado</translation>
    </message>
    <message id="9410s">
        <source></source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message id="9411s">
        <source></source>
        <translation>Probar el sonido</translation>
    </message>
    <message id="9412s">
        <source></source>
        <translation>Elegir soundfont…</translation>
    </message>
    <message id="9413s">
        <source></source>
        <translation>Soundfont del sistema</translation>
    </message>
    <message id="9414s">
        <source></source>
        <translation>Soundfont: %1</translation>
    </message>
    <message id="9415s">
        <source></source>
        <translation>Suena el soundfont del sistema.</translation>
    </message>
    <message id="9416s">
        <source></source>
        <translation>%1 no está conectado. En su lugar suena el sintetizador integrado.</translation>
    </message>
    <message id="9417s">
        <source></source>
        <translation>Se está tocando un acorde…</translation>
    </message>
    <message id="9418s">
        <source></source>
        <translation>La prueba de sonido toca un acorde e indica qué ha sido de él.</translation>
    </message>
    <message id="9419s">
        <source></source>
        <translation>Registro</translation>
    </message>
    <message id="9420s">
        <source></source>
        <translation>Salir</translation>
    </message>
    <message id="9421s">
        <source></source>
        <translation>Ayuda</translation>
    </message>
    <message id="9422s">
        <source></source>
        <translation>Iniciando…</translation>
    </message>
    <message id="9423s">
        <source></source>
        <translation>Nuevo usuario</translation>
    </message>
    <message id="9424s">
        <source></source>
        <translation>Editar usuario</translation>
    </message>
    <message id="9425s">
        <source></source>
        <translation>Apellidos</translation>
    </message>
    <message id="9426s">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="9427s">
        <source></source>
        <translation>Número de matrícula</translation>
    </message>
    <message id="9428s">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="9429s">
        <source></source>
        <translation>¿Quitar a %1 de la lista? Los entrenamientos guardados se conservan: quien vuelva a inscribirse con este número continuará con ellos.</translation>
    </message>
    <message id="9430s">
        <source></source>
        <translation>Falta el soundfont %1. En su lugar suena el del sistema.</translation>
    </message>
    <message id="9431s">
        <source></source>
        <translation>Introduzca el número de matrícula: los entrenamientos se guardan con él.</translation>
    </message>
    <message id="9432s">
        <source></source>
        <translation>El número de matrícula es demasiado largo. Puede tener hasta %1 caracteres.</translation>
    </message>
    <message id="9433s">
        <source></source>
        <translation>El nombre es demasiado largo. El nombre y los apellidos pueden tener hasta %1 caracteres cada uno.</translation>
    </message>
    <message id="9434s">
        <source></source>
        <translation>«%1» no puede ser un número de matrícula. Elija otro.</translation>
    </message>
    <message id="9435s">
        <source></source>
        <translation>El número de matrícula %1 ya está en la lista. Elija a ese usuario o introduzca otro número.</translation>
    </message>
    <message id="9436s">
        <source></source>
        <translation>El archivo %1 no es un soundfont que se pueda tocar, o está dañado. El soundfont no ha cambiado.</translation>
    </message>
    <message id="9437s">
        <source></source>
        <translation>Elegir soundfont</translation>
    </message>
    <message id="9441s">
        <source></source>
        <translation>Ningún sonido ha salido del programa.</translation>
    </message>
    <message id="9442s">
        <source></source>
        <translation>El acorde ha salido del programa: el sintetizador integrado ha tocado %1 notas por %2, con el soundfont %3.</translation>
    </message>
    <message id="9443s">
        <source></source>
        <translation>El acorde ha salido del programa: el sintetizador integrado ha tocado por %1, con el soundfont %2, a un nivel del %3 %.</translation>
    </message>
    <message id="9444s">
        <source></source>
        <translation>Si aun así no oye nada: encienda los altavoces o conecte los auriculares, suba el volumen y selecciónelos en los ajustes de sonido del sistema.</translation>
    </message>
    <message id="9445s">
        <source></source>
        <translation>El sintetizador no ha estado listo a tiempo: el ordenador está muy ocupado o el soundfont es muy grande. Inténtelo de nuevo.</translation>
    </message>
    <message id="9446s">
        <source></source>
        <translation>%1 se ha abierto, pero no ha aceptado ningún sonido. Es posible que otro programa retenga la tarjeta de sonido: ciérrelo o elija otra salida en los ajustes de sonido del sistema.</translation>
    </message>
    <message id="9447s">
        <source></source>
        <translation>El soundfont %1 no tiene sonido de piano. Elija otro soundfont.</translation>
    </message>
    <message id="9448s">
        <source></source>
        <translation>El acorde ha salido del programa: el dispositivo MIDI «%1» ha aceptado %2 mensajes sin errores.</translation>
    </message>
    <message id="9449s">
        <source></source>
        <translation>Si aun así no oye nada: compruebe que el dispositivo está encendido, que tiene el volumen suficiente y que toca lo que llega por el canal 1.</translation>
    </message>
    <message id="9450s">
        <source></source>
        <translation>No se puede acceder al dispositivo MIDI «%1». Compruebe el cable y que esté encendido, o elija otra salida.</translation>
    </message>
    <message id="9451s">
        <source></source>
        <translation>El ejercicio ha terminado de forma inesperada. Lo que se había guardado antes sigue ahí. ¿Desea ver el final del registro?</translation>
    </message>
    <message id="9452s">
        <source></source>
        <translation>El ejercicio ya está abierto. Al pulsar OK, su ventana pasa al primer plano.</translation>
    </message>
    <message id="9453s">
        <source></source>
        <translation>No se ha podido iniciar el ejercicio (%1). Vuelva a instalar el programa; si no da resultado, envíe el informe de error del registro.</translation>
    </message>
    <message id="9455s">
        <source></source>
        <translation>Hora</translation>
    </message>
    <message id="9456s">
        <source></source>
        <translation>Lugar</translation>
    </message>
    <message id="9457s">
        <source></source>
        <translation>Número</translation>
    </message>
    <message id="9458s">
        <source></source>
        <translation>Texto</translation>
    </message>
    <message id="9459s">
        <source></source>
        <translation>Origen</translation>
    </message>
    <message id="9460s">
        <source></source>
        <translation>Actualizar</translation>
    </message>
    <message id="9461s">
        <source></source>
        <translation>Copiar como informe de error</translation>
    </message>
    <message id="9462s">
        <source></source>
        <translation>Cerrar</translation>
    </message>
    <message id="9463s">
        <source></source>
        <translation>El informe está en el portapapeles y se puede pegar en un correo.</translation>
    </message>
    <message id="9464s">
        <source></source>
        <translation>El registro está vacío.</translation>
    </message>
    <message id="9467s">
        <source></source>
        <translation>Se ha producido un error que el programa no esperaba (%1). Está en el registro; puede continuar. Envíe el informe de error del registro.</translation>
    </message>
    <message id="9502s">
        <source></source>
        <translation>El test aún no ha terminado. ¿Abandonarlo sin resultados?</translation>
    </message>
    <message id="9531s">
        <source></source>
        <translation>Preparando el sonido…</translation>
    </message>
    <message id="9532s">
        <source></source>
        <translation>No se pudo reproducir nada porque la salida de sonido no está lista. Compruebe los altavoces, los auriculares o el dispositivo MIDI e inténtelo de nuevo. No se ha contado nada.</translation>
    </message>
    <message id="9551s">
        <source></source>
        <translation>Elegir tipo de acorde</translation>
    </message>
    <message id="9552s">
        <source></source>
        <translation>Tipos de acorde elegidos</translation>
    </message>
    <message id="9553s">
        <source></source>
        <translation>Elegir grupo de acordes</translation>
    </message>
    <message id="9554s">
        <source></source>
        <translation>Grupos de acordes elegidos</translation>
    </message>
    <message id="9555s">
        <source></source>
        <translation>El modo de estudio «%1» fija estos ajustes. Se quedan como están:</translation>
    </message>
    <message id="9560s">
        <source></source>
        <translation>Acordes: %1</translation>
    </message>
    <message id="9561s">
        <source></source>
        <translation>Acordes: %1 de %2, al azar cada vez</translation>
    </message>
    <message id="9562s">
        <source></source>
        <translation>Preguntas: %1, en %2 min como máximo</translation>
    </message>
    <message id="9563s">
        <source></source>
        <translation>Falta elegir: tipos de acorde (al menos 1)</translation>
    </message>
    <message id="9564s">
        <source></source>
        <translation>Falta elegir: grupos de acordes (%1 de al menos %2)</translation>
    </message>
    <message id="9565s">
        <source></source>
        <translation>Probar sonido: solo con la selección completa</translation>
    </message>
    <message id="9566s">
        <source></source>
        <translation>Probar sonido: solo tras » (todos los grupos)</translation>
    </message>
    <message id="9567s">
        <source></source>
        <translation>Suena la muestra: OK y «Probar sonido» esperan a que acabe</translation>
    </message>
    <message id="9601s">
        <source></source>
        <translation>Leer test</translation>
    </message>
    <message id="9602s">
        <source></source>
        <translation>Guardar ajustes</translation>
    </message>
    <message id="9603s">
        <source></source>
        <translation>Apellidos:</translation>
    </message>
    <message id="9604s">
        <source></source>
        <translation>Nombre:</translation>
    </message>
    <message id="9605s">
        <source></source>
        <translation>N.º de matrícula:</translation>
    </message>
    <message id="9606s">
        <source></source>
        <translation>Examen</translation>
    </message>
    <message id="9611s">
        <source></source>
        <translation>El archivo o su carpeta no existe.</translation>
    </message>
    <message id="9612s">
        <source></source>
        <translation>No se permite el acceso al archivo.</translation>
    </message>
    <message id="9613s">
        <source></source>
        <translation>Esto es una carpeta, no un archivo.</translation>
    </message>
    <message id="9614s">
        <source></source>
        <translation>El disco está lleno.</translation>
    </message>
    <message id="9615s">
        <source></source>
        <translation>El sistema indica: %1.</translation>
    </message>
    <message id="9616s">
        <source></source>
        <translation>Esto no es un archivo que se pueda leer.</translation>
    </message>
    <message id="9617s">
        <source></source>
        <translation>El archivo es demasiado grande para un test.</translation>
    </message>
    <message id="9618s">
        <source></source>
        <translation>El test es demasiado grande para un archivo.</translation>
    </message>
    <message id="9619s">
        <source></source>
        <translation>Hay un carácter que no se puede leer.</translation>
    </message>
    <message id="9620s">
        <source></source>
        <translation>El texto no es XML bien formado.</translation>
    </message>
    <message id="9621s">
        <source></source>
        <translation>El elemento raíz no es «%1».</translation>
    </message>
    <message id="9622s">
        <source></source>
        <translation>Hay un segundo elemento raíz.</translation>
    </message>
    <message id="9623s">
        <source></source>
        <translation>En «%1» falta el elemento «%2».</translation>
    </message>
    <message id="9624s">
        <source></source>
        <translation>En «%1» falta el atributo «%2».</translation>
    </message>
    <message id="9625s">
        <source></source>
        <translation>En «%1» no hay un número entero.</translation>
    </message>
    <message id="9631s">
        <source></source>
        <translation>Esta página de la ayuda está en inglés.</translation>
    </message>
    <message id="9633s">
        <source></source>
        <translation>… y %1 más</translation>
    </message>
    <message id="9634s">
        <source></source>
        <translation>Esta página de la ayuda no se puede mostrar: es demasiado grande o está demasiado anidada.</translation>
    </message>
    <message id="9635s">
        <source></source>
        <translation>El nombre de la carpeta de los entrenamientos guardados, %1, no está en UTF-8 y allí no se puede guardar nada. Puede practicar, pero lo que guarde ahora se perderá al terminar el programa. Indique otro lugar en MELVADO_STORE.</translation>
    </message>
    <message id="9681s">
        <source></source>
        <translation>voicing</translation>
    </message>
    <message id="9682s">
        <source></source>
        <translation>%1: abierto</translation>
    </message>
    <message id="9683s">
        <source></source>
        <translation>%1: correcto, %2</translation>
    </message>
    <message id="9684s">
        <source></source>
        <translation>%1: incorrecto, sigue abierto</translation>
    </message>
    <message id="9685s">
        <source></source>
        <translation>%1: no reconocido, la solución es %2</translation>
    </message>
    <message id="9721s">
        <source></source>
        <translation>Solución: %1</translation>
    </message>
    <message id="9722s">
        <source></source>
        <translation>Acorde %1 de %2</translation>
    </message>
    <message id="9723s">
        <source></source>
        <translation>Responda, por favor</translation>
    </message>
    <message id="9724s">
        <source></source>
        <translation>Fin de la pregunta, %1 de %2 resueltos</translation>
    </message>
    <message id="9726s">
        <source></source>
        <translation>Fin del entrenamiento: %1</translation>
    </message>
    <message id="9727s">
        <source></source>
        <translation>Fin del test</translation>
    </message>
    <message id="9728s">
        <source></source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message id="9731s">
        <source></source>
        <translation>%1: de «%2» a «%3»</translation>
    </message>
    <message id="9732s">
        <source></source>
        <translation>todos de «%1» a «%2»</translation>
    </message>
</context>
</TS>
