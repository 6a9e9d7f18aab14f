#pragma once
// The repair data of a document ("Datos Avería") apart from the dialog's
// boxes: the warranty tick from the end of warranty, the appliance found
// by its serial number, the client the acceptance adds, and the proposed
// RMA number. The dialog edits a copy of the document's repair fields and
// hands it back; only the client it adds is written here.

#include "documents/documento.h"
#include "masters/aparatos.h"
#include "masters/clientes.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QString>
#include <optional>

namespace datosAveria {

// What the repair-data dialog edits of a document: the client block, the
// appliance and its repair, and the warranty data.
struct Averia {
    documentos::Tercero tercero;
    documentos::DatosReparacion reparacion;
    documentos::DatosGarantia garantia;
    bool operator==(const Averia&) const = default;
};
Averia deDocumento(const documentos::Documento& d);
void aDocumento(const Averia& a, documentos::Documento& d);

// An end of warranty typed "dd/mm/yyyy" after `hoy` ticks the warranty;
// an empty box, a text that is no date, today or earlier untick it.
bool enGarantia(const QString& fGarantia, const QDate& hoy);
// The same for a stored "yyyymmdd" date, compared as text.
bool enGarantiaGuardada(const QString& guardada, const QDate& hoy);

// The appliance of a serial number: only when exactly one register row
// holds it; none or several give nothing.
struct Busqueda {
    db::Resultado resultado;
    std::optional<aparatos::Aparato> aparato;
};
Busqueda buscaSerie(const QString& serie);

// What the dialog holds while it is open: the repair fields and the client
// the register gives the appliance found (empty for none).
struct Edicion {
    documentos::DatosReparacion reparacion;
    QString Cliente_Prov;
};
// The result of a serial lookup on the dialog's copy. The appliance's client
// is kept only while the box's serial is one appliance's: anything else
// clears it, so a serial found and then replaced never passes the first
// appliance's client on. An appliance's Null warranty leaves the box and
// the tick as they are.
void aplicaSerie(Edicion& e, const std::optional<aparatos::Aparato>& aparato, const QDate& hoy);

// Whether accepting adds the typed client: only a name that no client has
// is a new client (an empty name adds nothing).
enum class Alta { Ninguna, Nueva };
struct Comprobacion {
    db::Resultado resultado;
    Alta alta = Alta::Ninguna;
};
Comprobacion compruebaCliente(const QString& nombre);
inline const QString kPreguntaAlta = QStringLiteral("El cliente introducido no existe, ¿desea darlo de alta?");

// The client lookup: the first client of that name (case aside), nothing
// for an empty name or none.
std::optional<clientes::Cliente> buscaCliente(const QString& nombre);
// The client block after it: the found client's details, or every box but
// the name emptied.
void aplicaCliente(documentos::Tercero& t, const std::optional<clientes::Cliente>& c);
// The client block the dialog opens with: all empty for an empty client
// box; the document's own copy while the box shows the document's client;
// otherwise the details of the client of that name (empty when none).
documentos::Tercero bloqueInicial(const QString& cajaCliente, const documentos::Tercero& delDocumento);
// Adds the typed client with the next code, in one unit of work.
db::Resultado anadeCliente(const documentos::Tercero& t);

// The next RMA number: the counter "RMA" of the blank series plus 1. The
// counter is not raised here (the document's save raises it).
QString propuestaRMA();

}  // namespace datosAveria
