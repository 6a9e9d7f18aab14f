#include "money/informes/impuestos_periodo.h"

#include "core/basico/estado.h"
#include "core/datos/bases.h"
#include "masters/comun/monedas.h"

#include <QVarLengthArray>

namespace informes {

QString sqlImpuestos(bool compras, bool conNombre) {
    QString s = QStringLiteral("SELECT Numero, Fecha, Cliente, DNI, Calle, CPostal, Población, Importe, Iva, RecEq "
                               "FROM ") +
                (compras ? QStringLiteral("GralCompras WHERE ") : QStringLiteral("GralFact WHERE Serie = ? AND "));
    if (conNombre)
        s += QStringLiteral("Cliente = ? AND ");
    return s + sqlPeriodo() + QStringLiteral(" ORDER BY Fecha, Numero");
}

db::Parametros valoresImpuestos(const FiltrosImpuestos& f, bool compras) {
    db::Parametros v;
    if (!compras)
        v << f.serie;
    if (const QString& nombre = compras ? f.proveedor : f.cliente; !nombre.isEmpty())
        v << nombre;
    v.append(valoresPeriodo(f.periodo));
    return v;
}

QString domicilio(const QVariant& calle, const QVariant& cpostal, const QVariant& poblacion) {
    QString d = calle.isNull() ? QString() : calle.toString();
    if (!cpostal.isNull())
        d += u'-' + cpostal.toString();
    if (!poblacion.isNull())
        d += u'-' + poblacion.toString();
    return d;
}

namespace {

// domicilio() of a row's three columns from `calle` on, made in one piece
// from their bytes when each is Null or a text (as the text columns keep
// whatever was bound to them); any other value takes the general route.
QString domicilioDe(const db::Cursor& c, int calle) {
    using Tipo = db::Cursor::Tipo;
    QVarLengthArray<char, 256> bytes;
    for (int i = calle; i < calle + 3; ++i) {
        const db::Cursor::Crudo v = c.crudo(i);
        if (v.tipo == Tipo::Nulo)
            continue;
        if (v.tipo != Tipo::Texto)
            return domicilio(c.valor(calle), c.valor(calle + 1), c.valor(calle + 2));
        if (i > calle)
            bytes.append('-');
        bytes.append(v.utf8.data(), v.utf8.size());
    }
    return QString::fromUtf8(bytes.data(), bytes.size());
}

// An amount's text and the number it reads back as, from one rounding:
// the sums add what is shown without reading the texts back.
QString importeMostrado(double valor, double* mostrado) {
    return monedas::Formato_Moneda_Final(Basico::Moneda_Trabajo, valor, mostrado);
}

struct Sumas {
    double base = 0, impuesto1 = 0, impuesto2 = 0;
    double total = 0;  // the rows' totals as shown
};

// `decimales`: those of the working currency's totals, read once for the
// whole fill. The rows come in date order, so a day's text is made once and
// shared by its rows.
bool leeLado(db::Base& base, const FiltrosImpuestos& f, bool compras, int decimales, LadoImpuestos& lado, Sumas& s) {
    const bool conNombre = !(compras ? f.proveedor : f.cliente).isEmpty();
    FechasDeColumna fechas(1);
    // An amount of exactly zero (most second taxes) shows one text and reads
    // back as +0: made once, shared by its cells.
    const QString cero = importe(0.0, decimales);
    auto escribe = [&](QString& celda, double valor, double& mostrado) {
        if (valor == 0.0) {
            celda = cero;
            mostrado = 0.0;
        } else {
            celda = importe(valor, decimales, &mostrado);
        }
    };
    return base.paraCada(sqlImpuestos(compras, conNombre), valoresImpuestos(f, compras), [&](const db::Cursor& c) {
        // Número, Fecha, Base, the two taxes, Total:, Cliente, NIF, Domicilio.
        Fila fila(9);
        QString* celda = fila.data();
        celda[0] = textoDe(c, 0);
        celda[1] = fechas.texto(c);
        // Base, first and second tax: empty when Null (a tax also when its
        // rate is).
        double suma = 0;
        auto muestra = [&](qsizetype columna, double valor, double& total) {
            double mostrado = 0;
            escribe(celda[columna], valor, mostrado);
            total += mostrado;
            suma += mostrado;
        };
        if (!c.esNulo(7)) {
            const double b = c.real(7);
            muestra(2, b, s.base);
            if (!c.esNulo(8))
                muestra(3, b * c.real(8) * 0.01, s.impuesto1);
            if (!c.esNulo(9))
                muestra(4, b * c.real(9) * 0.01, s.impuesto2);
        }
        // The row's total: its three amounts as shown, added.
        double mostrado = 0;
        escribe(celda[5], suma, mostrado);
        s.total += mostrado;
        celda[6] = textoDe(c, 2);
        celda[7] = textoDe(c, 3);
        celda[8] = domicilioDe(c, 4);
        lado.filas.append(std::move(fila));
    });
}

// The empty last row with its zero total, and the sums into the labels,
// all as shown.
void cierraLado(LadoImpuestos& lado, const Sumas& s) {
    Fila vacia(9);
    double cero = 0;
    vacia[5] = importeMostrado(0, &cero);
    lado.filas.append(std::move(vacia));
    lado.base = importe(s.base);
    lado.impuesto1 = importe(s.impuesto1);
    lado.impuesto2 = importe(s.impuesto2);
    lado.total = importe(s.total + cero);
}

}  // namespace

Impuestos impuestos(const FiltrosImpuestos& f) {
    monedas::relee();  // the currency settings read once
    Impuestos r;
    Sumas facturas, compras;
    const Periodo& p = f.periodo;
    const int decimales = decimalesImporte();
    if (p.desde.isValid() && p.hasta.isValid())
        r.resultado = Basico::leeAnos(p.desde.year(), p.hasta.year(), [&](db::Base& base, int) {
            return leeLado(base, f, false, decimales, r.facturas, facturas) &&
                   leeLado(base, f, true, decimales, r.compras, compras);
        });
    if (!r.resultado) {
        r.facturas.filas.clear();
        r.compras.filas.clear();
        facturas = compras = Sumas{};
    }
    cierraLado(r.facturas, facturas);
    cierraLado(r.compras, compras);
    return r;
}

ListasImpuestos listasImpuestos() {
    ListasImpuestos l;
    db::Base v = Basico::abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return l;
    // A list that cannot be read stays empty: the boxes still take typing.
    (void)v.paraCada(QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre"), {}, [&](const db::Cursor& c) {
        if (!c.esNulo(0))
            l.clientes << c.texto(0);
    });
    (void)v.paraCada(QStringLiteral("SELECT Serie, Defecto FROM Series ORDER BY Serie"), {}, [&](const db::Cursor& c) {
        l.series << textoDe(c, 0);
        if (!c.esNulo(1) && c.real(1) == 1)
            l.serieDefecto = int(l.series.size()) - 1;
    });
    (void)v.paraCada(QStringLiteral("SELECT Proveedor FROM Proveedores ORDER BY Proveedor"), {},
                     [&](const db::Cursor& c) {
                         if (!c.esNulo(0))
                             l.proveedores << c.texto(0);
                     });
    return l;
}

}  // namespace informes
