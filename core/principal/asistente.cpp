/*
 * Makes the start-up assistant's decisions without touching its window. One table, kClases, ties
 * each text of the document list to its kind code, stock sign and menu keys; the lookups scan it,
 * and listaDocumentos takes rows from it by index, so its order matters. The puede functions
 * combine those keys with the places of enganches() to tell whether a button has something to
 * open. The show-at-start choice is read and written through one settings declaration, and the
 * name lists come from Ventas.mdb.
 */
#include "core/principal/asistente.h"

#include "core/datos/aperturas.h"
#include "core/datos/bases.h"
#include "platform/db/base.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/files/ficheros.h"

namespace asistente {

namespace {

// texto holds accented UTF-8 and is converted as such; the other strings are plain ASCII, so
// Latin-1 is enough for them.
struct Clase {
    const char* texto;
    const char* tipo;
    int corrector;
    const char* nuevo;
    const char* localizar;
};

// The list's texts in their order, with their kinds.
const Clase kClases[] = {
    {"Reparación", "Reps", 1, "mnuReps", "mnuLocReps"},
    {"Presupuesto", "Pres", 0, "mnuPresups", "mnuLocPres"},
    {"Albarán o nota de entrega", "Alb", 1, "mnuAlbs", "mnuLocAlbs"},
    {"Factura", "Fact", 1, "mnufac", "mnuLocFact"},
    {"Ticket", "Ticket", 1, "mnuTickets", "mnuLocTickets"},
    {"Recibo", "Rec", 0, "mnuRecs", "mnuLocRecs"},
    {"Pedido", "Ped", 0, "mnuPedjjj", "mnuloped"},
    {"Albarán de compra", "ACompra", -1, "mnualb", "mnulocal"},
    {"Factura de compra", "Compras", -1, "mnuControlAbars", "mnuLocCompras"},
};

// Points into kClases, or is null for a kind without a row, the empty one included; callers turn
// null into 0 or "".
const Clase* claseDeTipo(const QString& tipo) {
    for (const Clase& c : kClases)
        if (tipo == QLatin1String(c.tipo))
            return &c;
    return nullptr;
}

QString rutaFichero() {
    // By its bare name: the login made the data folder the current one.
    return ficheros::buscaNombre(kFichero);
}

const QString kCampoMuestra = QStringLiteral("Mostrar al iniciar");

// One number; no default, so an empty file or a bad line reads 0.
const ficheros::DeclaracionAjustes& declaracionAsistente() {
    static const ficheros::DeclaracionAjustes d{kFichero, {{kCampoMuestra, ficheros::TipoAjuste::Numero, QVariant()}}};
    return d;
}

}  // namespace

bool Muestra_Al_Inicio(QString* aviso) {
    const ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionAsistente(), rutaFichero());
    // Set before the early return below, so the caller gets the message even when the answer falls
    // back to true.
    if (aviso)
        *aviso = r.aviso();
    if (!r.existe || r.error)
        return true;
    return r.valores.numero(kCampoMuestra) == 1.0;
}

bool Graba_Muestra(bool mostrar, QString* error) {
    ficheros::ValoresAjustes v;
    v.fija(kCampoMuestra, mostrar ? 1 : 0);
    const auto no = ficheros::grabaAjustes(declaracionAsistente(), v, rutaFichero());
    if (no && error)
        *error = *no;
    return !no;
}

QString Devuelve_Nombre_Interno(const QString& Documento) {
    for (const Clase& c : kClases)
        if (Documento == QString::fromUtf8(c.texto))
            return QString::fromLatin1(c.tipo);
    return {};
}

// An unknown kind gives 0, the same as "Pres", "Rec" and "Ped", so 0 does not prove that the kind
// exists.
int corrector(const QString& tipo) {
    const Clase* c = claseDeTipo(tipo);
    return c ? c->corrector : 0;
}

bool esCompra(const QString& tipo) {
    return tipo == QLatin1String("Ped") || tipo == QLatin1String("ACompra") || tipo == QLatin1String("Compras");
}

QString claveNuevo(const QString& tipo) {
    const Clase* c = claseDeTipo(tipo);
    return c ? QString::fromLatin1(c->nuevo) : QString();
}

QString claveLocalizar(const QString& tipo) {
    const Clase* c = claseDeTipo(tipo);
    return c ? QString::fromLatin1(c->localizar) : QString();
}

bool puedeCrear(const QString& tipo) {
    const Enganches& e = enganches();
    const bool lugar = tipo == kRecibo ? bool(e.nuevoRecibo) : bool(e.creaDocumento);
    // The key is tested first because a filled place alone says nothing about the kind: with
    // creaDocumento set, "" would otherwise count as creatable.
    return !claveNuevo(tipo).isEmpty() && (lugar || aperturas::existe(claveNuevo(tipo)));
}

bool puedeLocalizar(const QString& tipo) {
    // Receipts are always found through the menu's command.
    const bool lugar = tipo != kRecibo && bool(enganches().localizaDocumento);
    return !claveLocalizar(tipo).isEmpty() && (lugar || aperturas::existe(claveLocalizar(tipo)));
}

QString claveEligeCliente(bool proveedor) {
    return proveedor ? QStringLiteral("mnuLocProvs") : QStringLiteral("mnuLocCli");
}

bool puedeElegirCliente(bool proveedor) {
    return bool(enganches().eligeCliente) || aperturas::existe(claveEligeCliente(proveedor));
}

ListaDocumentos listaDocumentos(bool ventas, bool compras, const std::function<bool(const QString&)>& enUso) {
    ListaDocumentos l;
    if (ventas) {
        // Rows 0 to 4 are the sales kinds that depend on enUso; row 5, the receipt, is added below
        // without asking.
        for (int i = 0; i < 5; ++i)
            if (enUso(QString::fromLatin1(kClases[i].tipo)))
                l.textos.append(QString::fromUtf8(kClases[i].texto));
        // Selecting the first entry of an empty list does nothing.
        if (!l.textos.isEmpty())
            l.seleccion = 0;
        l.textos.append(QStringLiteral("Recibo"));
        if (compras)
            l.textos.append(kSeparador);
    }
    // "Compras" answers for all three purchase rows, 6 to 8; the other two are not asked about.
    if (compras && enUso(QStringLiteral("Compras"))) {
        for (int i = 6; i < 9; ++i)
            l.textos.append(QString::fromUtf8(kClases[i].texto));
        // Without sales the list starts at "Pedido", so index 2 is "Factura de compra".
        if (!ventas)
            l.seleccion = 2;
    }
    return l;
}

QStringList nombres(bool proveedores) {
    QStringList r;
    db::Base b = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!b.estaAbierta())
        return r;
    const db::Filas filas = b.consulta(proveedores ? QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor")
                                                   : QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre"));
    for (const db::Fila& f : filas)
        if (!f.esNulo(0))
            r.append(f.valor(0).toString());
    return r;
}

Enganches& enganches() {
    // Created on the first call and shared from then on, so what is assigned through the reference
    // is what puedeCrear and the others test.
    static Enganches e;
    return e;
}

}  // namespace asistente
