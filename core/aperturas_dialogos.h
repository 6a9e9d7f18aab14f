#pragma once
// Menu entries of the common dialogs: "&Preguntas y alertas"
// (mnuUtilGuion) opens the remembered answers. Called once at start-up.

void registraAperturasDialogosComunes();
