#pragma once
// What the start-up assistant (frmAsistente) decides without its window:
// whether it shows at start-up (Asistente.ini of the current folder, a
// missing file counting as 1), the kind code of each text of its document
// list, the list itself for the user's permissions and the kinds in use, and
// the names of its client or supplier box.
//
// Its buttons open windows of later folders: the plain ones through the
// opener registry under the menu's keys (the same commands as the menu's),
// the ones that carry the assistant's choices (a new document of a kind for
// a client, a locator searching at once, a new receipt for a client, the
// client or supplier locator writing back into the assistant) through the
// places of Enganches, which main() fills. An empty place falls back on the
// menu's key of that kind, without the client.

#include <QString>
#include <QStringList>
#include <functional>

namespace asistente {

inline const QString kFichero = QStringLiteral("Asistente.ini");
inline const QString kSeparador = QStringLiteral("--------------");
inline const QString kRecibo = QStringLiteral("Rec");
// The maker's web page; the installer may fill it. Empty: no link is shown.
inline const QString kWebFabricante = QString();

// Asistente.ini: missing, or its first line's number 1. A line that is no
// number reads 0, a file that is not a plain file as missing; either is
// said in `aviso`.
bool Muestra_Al_Inicio(QString* aviso = nullptr);
// Rewrites Asistente.ini with 1 or 0; false, and why in `error`, when it
// was not written (a file that is not a plain file is never replaced).
bool Graba_Muestra(bool mostrar, QString* error = nullptr);

// "Factura" -> "Fact", ... "" for any other text (the separator included).
QString Devuelve_Nombre_Interno(const QString& Documento);
// The stock sign a document of the kind is opened with.
int corrector(const QString& tipo);
bool esCompra(const QString& tipo);

struct ListaDocumentos {
    QStringList textos;
    int seleccion = -1;  // -1: nothing selected
    bool operator==(const ListaDocumentos&) const = default;
};
// The document list for a user with or without permissions 1 (Ventas) and
// 2 (Compras); `enUso` tells whether a kind is in use.
ListaDocumentos listaDocumentos(bool ventas, bool compras, const std::function<bool(const QString&)>& enUso);

// The non-Null names of Clientes, or the suppliers of Proveedores, in
// order; empty when Ventas.mdb cannot be read.
QStringList nombres(bool proveedores);

// The menu keys of a kind's new-document and locator commands ("" when none).
QString claveNuevo(const QString& tipo);
QString claveLocalizar(const QString& tipo);

// Whether a button has something to open, by the menus' own test (a key
// with a registered opener, aperturas::existe) or the place of Enganches
// that serves it. A button with nothing to open is greyed, as the menu
// entries are. "" (nothing chosen, the separator) can do nothing.
bool puedeCrear(const QString& tipo);
bool puedeLocalizar(const QString& tipo);
bool puedeElegirCliente(bool proveedor);
QString claveEligeCliente(bool proveedor);

// A document to create or find, as the assistant hands it on.
struct Documento {
    QString tipo;     // "Fact", "Compras", ...
    QString titulo;   // the list's text, the window's caption
    int corrector = 0;
    QString cliente;  // the client or supplier box
};

struct Enganches {
    // A new document of the current year (frmUniversal, ID -1) with the
    // client put into its client box.
    std::function<void(const Documento&)> creaDocumento;
    // The document locator of the kind, searching at once when the client
    // is not empty; its caption "Localización de " and the list's text.
    std::function<void(const Documento&)> localizaDocumento;
    // A new receipt with the client in its name box.
    std::function<void(const QString& cliente)> nuevoRecibo;
    // The supplier locator (true) or client locator (false), whose choice
    // comes back through frmAsistente::Fija_Cliente.
    std::function<void(bool proveedor)> eligeCliente;
};
Enganches& enganches();

}  // namespace asistente
