// The document kinds and the document value type.

#include "documents/documento/documento.h"

#include "masters/articulos/precios_articulo.h"
#include "platform/vb/tecleado.h"

#include <algorithm>

namespace documentos {

namespace {

struct DatosTipo {
    Tipo tipo;
    const char* codigo;
    const char* titulo;
    int signo;
};

// The rows must stay in the order of the Tipo enumerators, because datos() indexes the table by
// the enum's number and never compares the tipo field. A kind inserted in one place only would
// give later kinds the wrong code, title and sign.
constexpr DatosTipo kDatos[] = {
    {Tipo::Pres, "Pres", "Presupuestos", 0},
    {Tipo::Reps, "Reps", "Reparaciones", 1},
    {Tipo::Alb, "Alb", "Albaranes", 1},
    {Tipo::Ticket, "Ticket", "Tickets", 1},
    {Tipo::Fact, "Fact", "Facturas", 1},
    {Tipo::Ped, "Ped", "Pedidos", 0},
    {Tipo::ACompra, "ACompra", "Albaranes de Compra", -1},
    {Tipo::Compras, "Compras", "Facturas de Compra", -1},
};

const DatosTipo& datos(Tipo tipo) {
    return kDatos[int(tipo)];
}

}  // namespace

QString codigo(Tipo tipo) {
    return QString::fromLatin1(datos(tipo).codigo);
}

// Searches the same table codigo() reads from, so a code written by one is recognised by the
// other.
std::optional<Tipo> tipoDeCodigo(const QString& texto) {
    for (const DatosTipo& d : kDatos)
        if (texto == QLatin1String(d.codigo))
            return d.tipo;
    return std::nullopt;
}

QString titulo(Tipo tipo) {
    return QString::fromUtf8(datos(tipo).titulo);
}

QString Devuelve_Titulo_Documento(const QString& texto) {
    const std::optional<Tipo> t = tipoDeCodigo(texto);
    return t ? titulo(*t) : QString();
}

bool EsCompra(const QString& texto) {
    return precios::EsCompra(texto);
}

// Decides through the code text rather than the enum, so a kind and its stored code cannot land on
// different sides.
Lado lado(Tipo tipo) {
    return EsCompra(codigo(tipo)) ? Lado::Compra : Lado::Venta;
}

int signoMenus(Tipo tipo) {
    return datos(tipo).signo;
}

// Tipo::Fact gives "ConfImpFact.ini"; changing a code in the table therefore also changes which
// layout file is read.
QString ficheroDiseno(Tipo tipo) {
    return QStringLiteral("ConfImp") + codigo(tipo) + QStringLiteral(".ini");
}

// The typed text is the only stored value. These readers convert it again at each call, so a
// changed text needs no number refreshed beside it.
double LineaArticulo::unidadesValor() const {
    return vb::ValTecleado(unidades);
}
double LineaArticulo::precioValor() const {
    return vb::ValTecleado(precio);
}
double LineaArticulo::descuentoValor() const {
    return vb::ValTecleado(descuento);
}
double LineaArticulo::totalValor() const {
    return vb::ValTecleado(total);
}

// Copies the 0-based lists into 1-based global arrays: two labour lines land in elements 1 and 2,
// and the count is set to 2. Each array is dimensioned before it is filled, since the last write
// goes to the index equal to the count. The document itself is not changed.
void Documento::publicaEnBasico() const {
    Basico::Num_Lineas_Obra = int(manoObra.size());
    Basico::dimensiona(Basico::Lineas_Obra, Basico::Num_Lineas_Obra);
    for (int i = 0; i < manoObra.size(); ++i)
        Basico::Lineas_Obra[i + 1] = manoObra[i];

    const QList<Vencimiento>& v = calendario.vencimientos;
    Basico::Num_Venc = int(v.size());
    Basico::dimensiona(Basico::Fechas_Venc, Basico::Num_Venc);
    Basico::dimensiona(Basico::Importes_Venc, Basico::Num_Venc);
    for (int i = 0; i < v.size(); ++i) {
        Basico::Fechas_Venc[i + 1] = v[i].fecha;
        Basico::Importes_Venc[i + 1] = v[i].importe;
    }
    const QList<Cobro>& c = calendario.cobros;
    Basico::Num_Cobros = int(c.size());
    Basico::dimensiona(Basico::Fechas_Cobro, Basico::Num_Cobros);
    Basico::dimensiona(Basico::Bancos_Cobro, Basico::Num_Cobros);
    Basico::dimensiona(Basico::Importes_Cobro, Basico::Num_Cobros);
    for (int i = 0; i < c.size(); ++i) {
        Basico::Fechas_Cobro[i + 1] = c[i].fecha;
        Basico::Bancos_Cobro[i + 1] = c[i].banco;
        Basico::Importes_Cobro[i + 1] = c[i].importe;
    }
}

// The reverse of publicaEnBasico(), replacing the document's labour lines and schedule with what
// the globals hold now. Calling it without publishing first would overwrite them with whatever the
// globals were left with.
void Documento::recogeDeBasico() {
    // The counts are trusted only as far as the arrays reach.
    auto cuenta = [](int n, qsizetype tamano) { return qBound(0, n, int(qMax<qsizetype>(tamano - 1, 0))); };

    manoObra.clear();
    // Element 0 is skipped. A count of 5 over an array of 4 elements is cut to 3, and a negative
    // count or an empty array reads nothing.
    for (int i = 1; i <= cuenta(Basico::Num_Lineas_Obra, Basico::Lineas_Obra.size()); ++i)
        manoObra.append(Basico::Lineas_Obra[i]);

    calendario = {};
    // A maturity needs both its date and its amount, so the shorter array sets the limit: a count
    // of 3 with 4 dates and 3 amounts gives 2 maturities.
    const int nv = cuenta(Basico::Num_Venc, qMin(Basico::Fechas_Venc.size(), Basico::Importes_Venc.size()));
    for (int i = 1; i <= nv; ++i)
        calendario.vencimientos.append({Basico::Fechas_Venc[i], Basico::Importes_Venc[i]});
    const int nc = cuenta(Basico::Num_Cobros, std::min({Basico::Fechas_Cobro.size(), Basico::Bancos_Cobro.size(),
                                                         Basico::Importes_Cobro.size()}));
    for (int i = 1; i <= nc; ++i)
        calendario.cobros.append({Basico::Fechas_Cobro[i], Basico::Bancos_Cobro[i], Basico::Importes_Cobro[i]});
}

}  // namespace documentos
