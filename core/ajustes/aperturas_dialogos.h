#pragma once
// Menu entries of the common dialogs: "&Preguntas y alertas"
// (mnuUtilGuion) opens the remembered answers; and the font chooser behind
// Basico::Elige_Fuente. Called once at start-up.

void registraAperturasDialogosComunes();
