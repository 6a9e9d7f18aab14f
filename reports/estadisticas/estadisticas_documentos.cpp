#include "reports/estadisticas/estadisticas_documentos.h"

#include "core/datos/bases.h"

namespace estadisticas {

namespace {

bool contiene(const db::Cursor& c, int columna, const QString& filtro) {
    if (filtro.isEmpty())
        return true;
    return !c.esNulo(columna) && c.texto(columna).contains(filtro, Qt::CaseInsensitive);
}

// The columns the article sales add to the lines: the article of the
// line's code (its rowid, concept, brand, family, supplier), then, only
// when no article has that code, the one whose supplier's reference it is
// (brand, family, supplier).
constexpr int kArticulo = 6;
constexpr int kReferencia = 11;

}  // namespace

const QStringList& tiposVentas() {
    static const QStringList t = {QStringLiteral("Ticket"), QStringLiteral("Alb"), QStringLiteral("Fact"),
                                  QStringLiteral("Reps")};
    return t;
}

bool FiltrosVentas::filtraArticulos() const {
    return !concepto.isEmpty() || !marca.isEmpty() || !familia.isEmpty() || !proveedor.isEmpty();
}

Sentencias sentencias(const QString& tipo, const Periodo& p, const QString& cliente, const QString& tecnico,
                      bool soloVentas, bool conArticulos) {
    Sentencias s;
    QString donde = QStringLiteral(" WHERE ") + sqlPeriodo(QStringLiteral("g.Fecha"));
    s.valores = valoresPeriodo(p);
    if (soloVentas)
        donde += QStringLiteral(" AND ") + sqlCuentaVenta(QStringLiteral("g.Envio"));
    if (!cliente.isEmpty()) {
        donde += QStringLiteral(" AND g.Cliente = ?");
        s.valores << cliente;
    }
    if (!tecnico.isEmpty()) {
        donde += QStringLiteral(" AND g.Tecnico = ?");
        s.valores << tecnico;
    }
    // A line belongs to the header of its number and series (a blank
    // series stored as Null or "" alike).
    const QString une = QStringLiteral(" x ON x.Numero = g.Numero AND ifnull(x.Serie, '') = ifnull(g.Serie, '')");
    QString columnas = QStringLiteral("g.Envio, x.CBarras, x.Cantidad, x.Concepto, x.TotalMon1, x.TotalMon2");
    QString articulos;
    if (conArticulos) {
        // Only the articles the lines name, each through the key index.
        const QString arts = kVentas + QStringLiteral(".Arts");
        columnas += QStringLiteral(", a.rowid, a.Concepto, a.Marca, a.Familia, a.Proveedor, r.Marca, r.Familia, r.Proveedor");
        articulos = QStringLiteral(" LEFT JOIN ") + arts + QStringLiteral(" a ON a.rowid = ") +
                    sqlPrimero(QStringLiteral("Arts"), QStringLiteral("CBarras"), QStringLiteral("x.CBarras")) +
                    QStringLiteral(" LEFT JOIN ") + arts + QStringLiteral(" r ON r.rowid = CASE WHEN a.rowid IS NULL THEN ") +
                    sqlPrimero(QStringLiteral("Arts"), QStringLiteral("Referencia"), QStringLiteral("x.CBarras")) +
                    QStringLiteral(" END");
    }
    s.lineas = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM Gral") + tipo + QStringLiteral(" g JOIN Det") +
               tipo + une + articulos + donde;
    s.obra = QStringLiteral("SELECT g.Envio, x.Nombre, x.Horas, x.Total FROM Gral") + tipo +
             QStringLiteral(" g JOIN Obra") + tipo + une + donde;
    return s;
}

namespace {

// The lines and labour of one kind in every year of the period, row by row
// (with Ventas.mdb reachable when the lines name their articles).
db::Resultado acumula(const Sentencias& s, const Periodo& p, bool conArticulos,
                      const std::function<void(const db::Cursor&)>& linea,
                      const std::function<void(const db::Cursor&)>& obra) {
    auto trabajo = [&](db::Base& base, int) {
        return base.paraCada(s.lineas, s.valores, linea) && base.paraCada(s.obra, s.valores, obra);
    };
    return conArticulos ? recorreAnosConVentas(p, trabajo) : recorreAnos(p, trabajo);
}

void anadeObra(Acumulados& a, const db::Cursor& c) {
    a.anadeManoObra(c.esNulo(2) ? 0 : c.real(2), c.texto(1), c.esNulo(3) ? 0 : c.real(3));
}

}  // namespace

Documentos documentos(const PeticionDocumentos& p) {
    Documentos d{db::Resultado::bien(), Acumulados(Clave::Codigo)};
    const Sentencias s = sentencias(p.tipo, p.periodo, p.nombre, QString(), false, false);
    Acumulados& a = d.acumulados;
    const QString& tipoEnvio = p.tipoEnvio;
    d.resultado = acumula(
        s, p.periodo, false,
        [&](const db::Cursor& c) {
            if (cuentaTipoEnvio(c.valor(0), tipoEnvio))
                a.anadeArticulo(c.texto(1), c.texto(2), c.texto(3), c.texto(4), c.texto(5));
        },
        [&](const db::Cursor& c) {
            if (cuentaTipoEnvio(c.valor(0), tipoEnvio))
                anadeObra(a, c);
        });
    if (!d.resultado)
        d.acumulados = Acumulados(Clave::Codigo);
    return d;
}

Documentos articulosVendidos(const FiltrosVentas& f) {
    Documentos d{db::Resultado::bien(), Acumulados(Clave::CodigoConcepto)};
    Acumulados& a = d.acumulados;
    const bool filtra = f.filtraArticulos();
    auto linea = [&](const db::Cursor& c) {
        // The article filters hold only for an article of the line's code.
        if (filtra && (c.esNulo(kArticulo) || !contiene(c, kArticulo + 1, f.concepto) ||
                       !contiene(c, kArticulo + 2, f.marca) || !contiene(c, kArticulo + 3, f.familia) ||
                       !contiene(c, kArticulo + 4, f.proveedor)))
            return;
        if (Articulo* nuevo = a.anadeArticulo(c.texto(1), c.texto(2), c.texto(3), c.texto(4), c.texto(5))) {
            const int de = c.esNulo(kArticulo) ? kReferencia : kArticulo + 2;
            nuevo->marca = c.texto(de);
            nuevo->familia = c.texto(de + 1);
            nuevo->proveedor = c.texto(de + 2);
        }
    };
    auto obra = [&](const db::Cursor& c) { anadeObra(a, c); };
    for (const QString& tipo : tiposVentas()) {
        const Sentencias s = sentencias(tipo, f.periodo, f.cliente, f.dependiente, true, true);
        d.resultado = acumula(s, f.periodo, true, linea, obra);
        if (!d.resultado) {
            d.acumulados = Acumulados(Clave::CodigoConcepto);
            return d;
        }
    }
    return d;
}

}  // namespace estadisticas
