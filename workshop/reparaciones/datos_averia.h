#pragma once
// The repair data of a document ("Datos Avería") apart from the dialogs'
// boxes. Two dialogs edit them: the repair order's, with the warranty tick,
// the client the acceptance adds and the proposed RMA number, and the
// extended one, which edits the repair fields and the client name alone.
// Both edit a copy of the document's values and hand it back; only the
// client the first adds is written here. The appliance of a serial number
// is looked up in one place for both.

#include "documents/documento/documento.h"
#include "masters/aparatos/aparatos.h"
#include "masters/clientes/clientes.h"
#include "platform/db/resultado.h"

#include <QDate>
#include <QString>
#include <QStringList>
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
// box; the document's own copy while the box shows the client that copy
// is of (`nombreCopia`, the document's clienteAplicado); otherwise the
// details of the client of that name (empty when none). The box's text is
// no guide to the copy: a client typed in the window has no copy yet.
documentos::Tercero bloqueInicial(const QString& cajaCliente, const documentos::Tercero& delDocumento,
                                  const QString& nombreCopia);
// Adds the typed client with the next code, in one unit of work.
db::Resultado anadeCliente(const documentos::Tercero& t);

// The next RMA number: the counter "RMA" of the blank series plus 1. The
// counter is not raised here (the document's save raises it).
QString propuestaRMA();

// --- The extended repair-data dialog -------------------------------------------


// What the dialog edits: the repair fields and the document's client name.
struct Valores {
    documentos::DatosReparacion reparacion;
    QString cliente;
    bool operator==(const Valores&) const = default;
};

// The dialog's state: the boxes (the fields of DatosReparacion that it
// shows) and the client of the last lookup that found exactly one
// appliance (Cliente_Prov; "" when there is none or it has no client).
struct Estado {
    documentos::DatosReparacion cajas;
    QString Cliente_Prov;
};

// The state a new opening starts with: the boxes preset from the values,
// and no client carried over from an earlier opening.
Estado abre(const Valores& valores);

// The names of Familia and Marca (Ventas.mdb) in name order, Null and
// empty ones left out; a table that cannot be read gives an empty list.
struct Listas {
    QStringList familias;
    QStringList marcas;
};
Listas listas();
// The technicians the document window loaded (Basico::Nombres_Tecnicos).
QStringList tecnicos();

// The lookup when the serial box is left. An empty serial looks nothing
// up. Exactly one appliance of that serial fills family, brand and model
// (those the register holds) and takes its client into Cliente_Prov; none,
// several or an unreadable register fill nothing and clear Cliente_Prov,
// so no client of an earlier lookup reaches the document. The result is
// not ok when the register could not be read.
db::Resultado buscaAparato(Estado& estado);

// The clear button: every box but the technician emptied; Cliente_Prov kept.
void limpia(Estado& estado);

// The acceptance: the values with the dialog's boxes written over their
// repair fields, unchecked, and the client of the lookup, when there is one,
// as the document's client name.
Valores acepta(const Estado& estado, const Valores& valores);

}  // namespace datosAveria
