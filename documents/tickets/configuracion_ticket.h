#pragma once
// Everything the ticket settings dialog edits for one series, read from
// and written to the series' six files: the settings file (texts and
// printer lines), CodTicket (initialisation, cut, display), CarTicket (left
// margin), Fuentes_Ticket (graphic flag and element fonts), Cliente_Def
// (default client and whether its data print) and ConfConc (concept type).
//
// The dialog edits a copy: a ticket printed meanwhile changes nothing of
// this value, so the save writes the series the dialog opened on with what
// was chosen in it.

#include "documents/tickets/ajustes_ticket.h"

#include <QString>
#include <optional>

namespace tickets {

struct ConfiguracionTicket {
    QString serie;
    bool hayFichero = false;  // the settings file could be read

    // The fields of the dialog.
    QString nombre, datos;  // datos: lines joined by CR LF
    QString resNumero, resFecha, resDescripcion, resCantidad, resImporte, resTotal, resEntregado, resDevolucion;
    bool moneda2 = false;
    QString dependiente, mensaje;  // stored as dependiente + "^" + mensaje
    QString cliente;
    bool imprimeCliente = false;
    int tipoConceptos = 0;  // 0, 1, 2 ("Tipo 1" to "Tipo 3"); -1 none chosen

    // The printer, drawer and display (the printer dialog).
    int Opcion = 0;
    QString Impresora;
    int Caracteres = 0;
    int Margen = 0;
    QString Apertura, Puerto_Cajon;
    int Tipo_Apertura = 0;  // written back as loaded
    int Lineas_Finales = 0;
    QString Inicio, Corte, Visor;

    // The graphic flag and the fonts of elements 1 to 13.
    FuentesTicket fuentes;

    // What the dialog's opening on the series makes: the model copied to a
    // series without a settings file; then, when there is one, its margin
    // and default-client files (confTicket::Asegura_Fichero_Serie and
    // Asegura_Cliente_Defecto). Without a settings file and no model,
    // nothing.
    static void preparaFicheros(const QString& serie);
    // Every file of the series read; writes nothing. Without a settings
    // file the texts, the client and its flag are empty and the printer
    // values those of a new file.
    static ConfiguracionTicket lee(const QString& serie);
    // The files of a series that lee reads and graba writes.
    static QStringList ficheros(const QString& serie);

    // Writes the six files as one: all are replaced, or, when one cannot
    // be written, none is. The message of that one ("No se ha podido
    // guardar <file>: <reason>"); none when all were written.
    std::optional<QString> graba() const;
};

// "Abre_En_Local.ini" of the current folder: the answer to "only this
// computer?" as its one line, 1 or 0. False when it could not be written.
bool Graba_Abre_En_Local(bool soloEste);
// Conf_Red.ini of the current folder holds a server folder on its first
// line (blanks aside): the OK of the dialog asks whether the settings are
// this computer's only.
bool Hay_Servidor();

}  // namespace tickets
