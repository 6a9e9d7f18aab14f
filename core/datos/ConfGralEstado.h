#pragma once
// What the general configuration keeps for the whole run about where the
// data lives. It outlives the configuration window, which reads and writes
// it; the path resolvers (rutas.h) ask it for the data folder.

#include <QString>

class ConfGralEstado {
public:
    // The data folder for this run, ending in "/"; empty until the first
    // Ruta_Servidor() call. The configuration's accept may set it to a server
    // folder (with or without a final "/", or empty to go back to the
    // program folder). Never stored: every run starts with the program folder.
    QString RutaDef;

    // Whether this computer keeps its ticket settings files by bare name,
    // as Abre_En_Local.ini said when last read (Basico::leeAbreEnLocal).
    bool abreEnLocal = false;

    // The data folder. The first call of a run (RutaDef empty) makes the
    // program folder the current folder and fixes RutaDef to it.
    QString Ruta_Servidor();

    // Folder of the running program, without a final "/" except at the root.
    // Tests point it at their own folder.
    QString carpetaPrograma() const;
    void fijaCarpetaPrograma(const QString& carpeta);

    // Back to the state of a program start.
    void reinicia();

private:
    QString m_carpetaPrograma;  // empty: the executable's folder
};

// The one state of this run (kept with the windows' states, estado_ventanas.h).
ConfGralEstado& confGralEstado();
