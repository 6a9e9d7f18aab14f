#pragma once
// Document storage over the document value type: save, load, delete and
// the lookups other windows make on stored documents. Plain logic: the
// window hands guarda() what the user typed and shows what carga() answers;
// nothing here shows a message. Every write is one unit of work over
// Ventas.mdb with the year database(s) and Aparatos.mdb attached, so a
// failure leaves every file as it was and answers the reason in Spanish.

#include "documents/documento/documento.h"
#include "documents/almacen/enlaces_documento.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/resultado.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace db {
class Base;
}

namespace almacen {

inline const QString kSinPermiso = QStringLiteral("No tiene permiso para variar o eliminar el presente documento.");
inline const QString kLeidoEnParte = QStringLiteral(
    "No se pudo leer el documento entero; no se muestra para que ningún guardado pierda lo que no se leyó.");
inline const QString kNumeroFueraDeRango =
    QStringLiteral("El número de documento ha de estar entre 1 y 2147483647; el documento no se ha guardado.");
inline const QString kRMAFueraDeRango =
    QStringLiteral("El número de RMA no puede pasar de 2147483647; el documento no se ha guardado.");

// What the window knows of the document on screen besides its contents.
struct Situacion {
    qint64 ID_Actual = -1;  // -1 (or -2) a new document, else the stored number
    int Ano_Actual = 0;     // the window's year: where a stored document lives
};

// --- Save --------------------------------------------------------------------
struct Guardado {
    db::Resultado resultado;
    qint64 numero = 0;  // the number it was stored under
    int ano = 0;        // the year database that holds it
    // The stock sign the window takes for its next document.
    int Corrector = 0;
};

// Stores `doc` in the year database of its date: header, payment schedule,
// appliance register, labour and lines with their stock, the text-number,
// document and RMA counters. A new document takes the first number from
// doc.numero upward that its series does not hold in that year. A stored
// document needs permission 10; when its date moved to another year it is
// moved there (refused when that year holds its number in its series).
Guardado guarda(const documentos::Documento& doc, const Situacion& s);

// The save of a new document with series inside the caller's unit of work,
// so that a document made from others (passing, grouping, import) and the
// links it writes commit together or not at all. adjuntosNuevo() adds to
// `adjuntos` the files the unit must attach for `doc` (its year's file,
// made when missing, and Aparatos.mdb when it carries a serial number);
// guardaNuevoEn() then writes on the unit's connection and commits nothing:
// the number and year it answers hold once the caller's unit commits.
db::Resultado adjuntosNuevo(const documentos::Documento& doc, QList<Basico::UnidadTrabajo::Adjunto>* adjuntos);
Guardado guardaNuevoEn(db::Base& base, const documentos::Documento& doc);

// The address block of `doc` in `t`: when the party box names another party
// than the one applied, that party's record (client, or supplier when
// `proveedor`) replaces each field it holds a value for; a name no record
// holds leaves the block as it is (`encontrado` false).
db::Resultado aplicaTercero(db::Base& base, const documentos::Documento& doc, bool proveedor,
                            documentos::Tercero& t, bool* encontrado = nullptr);

// The rows of a new document with a series, as guarda() writes them (the
// header with its totals and rates, labour, lines), under `numero` in the
// tables of schema `esquema` of `base` ("" the main file), in the caller's
// transaction. Only those rows: no stock moves, no counter, schedule,
// appliance or hook; the address block is written as doc.tercero holds it.
// For data made in bulk (the benchmark data folders). Whether every row was
// written; the reason is base's last error.
bool escribeFilas(db::Base& base, const QString& esquema, const documentos::Documento& doc, qint64 numero);

// The sign a kind's next document takes after a save.
int signoTrasGuardar(documentos::Tipo tipo);

// The payment text: "1" paid or "0", then the method when there is one.
QString Codigo_Pago(bool cobrado, const QString& forma);
struct Pago {
    bool cobrado = false;
    QString forma;
    bool operator==(const Pago&) const = default;
};
Pago leePago(const QVariant& pago);

// The first number from `desde` upward that no header of the kind holds in
// the series (`serie` nothing: in any series), on a connection where the
// year's file is reachable as `esquema` ("" the main file).
qint64 numeroLibre(db::Base& base, const QString& esquema, documentos::Tipo tipo, const std::optional<QString>& serie,
                   qint64 desde, bool* ok = nullptr);

// --- Load --------------------------------------------------------------------
struct Carga {
    db::Resultado resultado;
    bool encontrado = false;
    qint64 ID_Actual = -1;  // the number when found, -1 otherwise
    documentos::Documento doc;
    std::optional<enlaces::Enlace> destino;  // passed into
    std::optional<enlaces::Enlace> origen;   // made from (for the origin button)
};
// The stored document `numero` of the series in the year `ano`. Not found
// (or the file missing): a new document under that number, ID_Actual -1, so
// a later save adds it rather than overwriting anything.
// A header whose lines, labour or schedule could not be read counts as not
// found, with kLeidoEnParte: never shown as stored, so no save can delete
// what was not read.
Carga carga(documentos::Tipo tipo, int Corrector, int ano, const QString& serie, qint64 numero);

// A new empty document: the number given (0 too), or the counter's next
// when none is;
// today's date, the text number of the mode, the current user as technician
// and the run's tax rates.
documentos::Documento nuevo(documentos::Tipo tipo, int Corrector, const QString& serie,
                            std::optional<qint64> numero = std::nullopt);

// --- Delete ------------------------------------------------------------------
struct Eliminado {
    db::Resultado resultado;
    bool stockDevuelto = false;
    QList<enlaces::Enlace> origenesLiberados;
    QString aviso;  // origins left as they were, and why ("" none)
};
// Deletes the stored document `numero` of the series in the year `ano`
// (permission 10): its lines give their stock back unless it was passed
// into, or made from, a document that moves stock; lines, labour, header,
// maturities and collections go; its origins become pending again.
Eliminado elimina(documentos::Tipo tipo, int Corrector, int ano, const QString& serie, qint64 numero);

// --- Lookups -----------------------------------------------------------------
// The client of a stored document; "" for a Null client, nothing for a
// missing document or year.
std::optional<QString> Devuelve_Cliente(const QString& NForm, qint64 ID, int Ano, const QString& Serie);
// Its date; nothing for a missing document, a Null date or a missing year.
std::optional<QDateTime> Devuelve_Fecha(const QString& NForm, qint64 ID, int Ano, const QString& Serie);
bool Existe_Documento(const QString& NForm, qint64 Numero, const QString& Serie_Entrada, int Ano_Entrada);
// The number a new document takes before it is accepted or printed: the
// counter + 1 when its number is taken and not above the counter.
qint64 Refresca_Numero(documentos::Tipo tipo, qint64 numero, const QString& serie, int ano, qint64 ID_Actual);
// The counter of the kind and series + 1.
qint64 Siguiente_Numero(documentos::Tipo tipo, const QString& serie);
// The plain number of the document with that text number in the series.
std::optional<qint64> numeroDeTexto(documentos::Tipo tipo, int ano, const QString& serie, const QString& NumeroT);

}  // namespace almacen
