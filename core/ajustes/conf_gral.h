#pragma once
// The general configuration's settings file Conf_Gral.ini: a list of
// records (section, item, value), three lines each, in the data folder.
// Sections: 1 articles, 2 clients, 3 suppliers, 4 till. Any record may
// appear and any may repeat; a reader always takes the last one of its
// section and item. Records nobody knows are kept and written back as read.
//
// The window (frmConfGral) edits a ConfGral; every other window asks the
// getters, which read the file afresh each time. The section is a byte
// (0 to 255), the item a 16-bit integer: a line out of range reads 0 and
// is named in the read's messages.

#include "core/principal/documentos_en_uso.h"
#include "platform/db/resultado.h"
#include "platform/files/declaracion_ajustes.h"

#include <QList>
#include <QString>

struct Registro_Conf {
    int Seccion = 0;   // a byte in the file
    int Elemento = 0;  // a 16-bit integer
    QString Valor;

    bool operator==(const Registro_Conf&) const = default;
};

class ConfGral {
public:
    static inline const QString kFichero = QStringLiteral("Conf_Gral.ini");
    static inline const QString kFicheroRed = QStringLiteral("Conf_Red.ini");
    // Conf_Red.ini's one line: the server folder as the "&Red" tab chose it.
    static inline const QString kCarpetaRed = QStringLiteral("Carpeta");
    static inline const QString kAutonumerico = QStringLiteral("Autonumérico");
    static inline const QString kLibre = QStringLiteral("Libre");

    // The records in file order; Registro(1) is the first.
    QList<Registro_Conf> Registros;
    // How the file was read: its messages (a line not of its type or out
    // of range, a file that is not a plain file) for the window to show;
    // a failed read makes Graba_Conf_Gral refuse.
    ficheros::LecturaAjustes lectura;

    int Num_Registros() const { return int(Registros.size()); }

    // The eight records of an installation without a file.
    static ConfGral porDefecto();
    // Conf_Gral.ini of the data folder; without a client-code record (2,2)
    // the three client-code records (2,2) "0", (2,3) "Autonumérico", (2,4)
    // "3" are appended. No file gives porDefecto().
    static ConfGral Carga_Conf_Gral();
    // Rewrites Conf_Gral.ini of the data folder with every record; false
    // when it could not be written, or when the file these records came
    // from could not be read (the old file then stays whole).
    bool Graba_Conf_Gral() const;

    // 1-based position of the last record with that section and item; 0
    // when there is none.
    int Busca_Registro(int seccion, int elemento) const;
    // The value of that last record; "" when there is none.
    QString valor(int seccion, int elemento) const;
    // Writes the value into that last record. A record that does not exist
    // is not made: the value is lost, as the window's spare slot lost it.
    void fija(int seccion, int elemento, const QString& valor);

    // The getters. The three boRepite answers are true when repetition is
    // allowed, that is when the box was left unticked ("0").
    QString Formato_Codigo_Articulos() const;
    bool boRepite_Conceptos_Articulos() const;
    bool boRepite_Clientes() const;
    bool Usa_Codigo_Cliente() const;
    QString Tipo_Codigo_Cliente() const;
    bool boRepite_Proveedores() const;
    int Devuelve_N_Caja() const;
};

// Conf_Red.ini, one line (kCarpetaRed): the accept writes it in the data
// folder as it was; the ticket settings dialog reads the current folder's.
const ficheros::DeclaracionAjustes& declaracionConfRed();

// What the window's accept hands over: the records with the controls
// written in, the folder label of "&Red" and the page "&Documentos".
struct Aceptacion_Conf_Gral {
    ConfGral conf;
    QString rutaServidor;
    documentosEnUso::Pagina documentos;
    // The read the page came from; one that failed keeps ConfDocs.ini.
    const ficheros::LecturaAjustes* lecturaDocumentos = nullptr;
};

// The accept without the window: Conf_Red.ini with the folder, written in
// the data folder as it still is; the folder becomes the data folder for
// the rest of the run (empty: back to the program folder) and the current
// folder; Conf_Gral.ini and ConfDocs.ini in it; then the document commands
// and the user's profile again on the main window. Every file is tried
// even when an earlier one could not be written; then the answer names
// each file not saved (its old content stays whole), the run keeps the data
// folder it had and the main window is left as it was. Once accepted,
// Abre_En_Local.ini of the new current folder is read; `avisoLocal` gets
// its message.
db::Resultado Acepta_Conf_Gral(const Aceptacion_Conf_Gral& aceptacion, QString* avisoLocal = nullptr);
