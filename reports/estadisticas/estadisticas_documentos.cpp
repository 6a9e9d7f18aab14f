#include "reports/estadisticas/estadisticas_documentos.h"

#include "core/datos/bases.h"

#include <vector>

namespace estadisticas {

namespace {

// What the article sales take from Arts: the articles the lines name.
struct DatosArticulo {
    QString concepto, marca, familia, proveedor;
    bool nulos[4] = {};  // Concepto, Marca, Familia, Proveedor Null
};

struct MapaArticulos {
    QList<DatosArticulo> filas;
    IndiceBytes porCodigo;      // first article of each code, case aside (claveCodigo)
    IndiceBytes porReferencia;  // first article of each reference
};

// The article of a code the lines name: by code, else by reference; -1.
int articuloDe(const MapaArticulos& m, QByteArrayView codigoUtf8) {
    QByteArray copia;
    const QByteArrayView clave = claveCodigo(codigoUtf8, &copia);
    const int n = m.porCodigo.busca(clave);
    return n >= 0 ? n : m.porReferencia.busca(clave);
}

// The articles the period's lines name, from one year's connection. The
// concept is read only for a filter on it (nothing else shows it).
bool leeArticulos(db::Base& base, const Citados& citados, bool conConcepto, MapaArticulos* m) {
    QByteArray copia;
    return base.paraCada(citados.sql, citados.valores, [m, conConcepto, &copia](const db::Cursor& c) {
        DatosArticulo d;
        QString* campos[] = {&d.concepto, &d.marca, &d.familia, &d.proveedor};
        for (int i = conConcepto ? 0 : 1; i < 4; ++i) {
            d.nulos[i] = c.esNulo(4 + i);
            *campos[i] = c.texto(4 + i);
        }
        const int n = int(m->filas.size());
        m->filas.append(std::move(d));
        // The first article of each code and reference the lines name, as
        // a search finds it: the rows come in the file's order, and a later
        // year names them again and adds nothing.
        const auto anota = [&](IndiceBytes& indice, int columna) {
            const QByteArrayView k = claveCodigo(c.utf8(columna), &copia);
            if (indice.busca(k) < 0)
                indice.anade(k, n);
        };
        if (c.entero(0) != 0)
            anota(m->porCodigo, 2);
        if (c.entero(1) != 0)
            anota(m->porReferencia, 3);
    });
}

bool contiene(const QString& valor, bool nulo, const QString& filtro) {
    if (filtro.isEmpty())
        return true;
    return !nulo && valor.contains(filtro, Qt::CaseInsensitive);
}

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
                      bool soloVentas) {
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
    s.lineas = QStringLiteral("SELECT g.Envio, x.CBarras, x.Cantidad, x.Concepto, x.TotalMon1, x.TotalMon2 FROM Gral") +
               tipo + QStringLiteral(" g JOIN Det") + tipo + une + donde;
    s.codigos = QStringLiteral("SELECT es_clave(ifnull(x.CBarras, '')) FROM Gral") + tipo + QStringLiteral(" g JOIN Det") +
                tipo + une + donde;
    s.obra = QStringLiteral("SELECT g.Envio, x.Nombre, x.Horas, x.Total FROM Gral") + tipo +
             QStringLiteral(" g JOIN Obra") + tipo + une + donde;
    return s;
}

Citados articulosCitados(const FiltrosVentas& f) {
    QStringList codigos;
    Citados c;
    for (const QString& tipo : tiposVentas()) {
        const Sentencias s = sentencias(tipo, f.periodo, f.cliente, f.dependiente, true);
        codigos << s.codigos;
        c.valores << s.valores;
    }
    c.sql = sqlCitados(codigos.join(QStringLiteral(" UNION ALL ")), QStringLiteral("Arts"),
                       QStringLiteral("CBarras, Referencia, Concepto, Marca, Familia, Proveedor"),
                       {QStringLiteral("CBarras"), QStringLiteral("Referencia")});
    return c;
}

namespace {

// The lines and labour of one kind in every year of the period into `a`;
// `cuentaLinea` decides per line (its row: the header's Envio, the code) and
// `cuentaObra` per labour line (the header's Envio), none counting all;
// `completa` may fill the entry a line made; a ticket's lines count net of
// their tax.
db::Resultado acumula(const QString& tipo, const Sentencias& s, const Periodo& p, Acumulados& a,
                      const std::function<bool(const db::Cursor& linea)>& cuentaLinea,
                      const std::function<bool(const QVariant& envio)>& cuentaObra,
                      const std::function<void(Articulo&, QByteArrayView codigoUtf8)>& completa) {
    const bool deTicket = tipo == QLatin1String("Ticket");
    return recorreAnos(p, [&](db::Base& base, int) {
        const bool lineas = base.paraCada(s.lineas, s.valores, [&](const db::Cursor& c) {
            if (cuentaLinea && !cuentaLinea(c))
                return;
            const QByteArrayView codigo = c.utf8(1);
            if (Articulo* nuevo = a.anadeArticulo({codigo, c.utf8(2), c.utf8(3), c.utf8(4), c.utf8(5)}, deTicket))
                if (completa)
                    completa(*nuevo, codigo);
        });
        if (!lineas)
            return false;
        return base.paraCada(s.obra, s.valores, [&](const db::Cursor& c) {
            if (cuentaObra && !cuentaObra(c.valor(0)))
                return;
            a.anadeManoObra(c.esNulo(2) ? 0 : c.real(2), c.texto(1), c.esNulo(3) ? 0 : c.real(3));
        });
    });
}

}  // namespace

Documentos documentos(const PeticionDocumentos& p) {
    Documentos d{db::Resultado::bien(), Acumulados(Clave::Codigo)};
    const Sentencias s = sentencias(p.tipo, p.periodo, p.nombre, QString(), false);
    const QString tipoEnvio = p.tipoEnvio;
    std::function<bool(const QVariant&)> cuenta;
    if (!tipoEnvio.isEmpty())
        cuenta = [&tipoEnvio](const QVariant& envio) { return cuentaTipoEnvio(envio, tipoEnvio); };
    std::function<bool(const db::Cursor&)> cuentaLinea;
    if (cuenta)
        cuentaLinea = [&cuenta](const db::Cursor& c) { return cuenta(c.valor(0)); };
    d.resultado = acumula(p.tipo, s, p.periodo, d.acumulados, cuentaLinea, cuenta, {});
    if (!d.resultado)
        d.acumulados = Acumulados(Clave::Codigo);
    return d;
}

Documentos articulosVendidos(const FiltrosVentas& f) {
    Documentos d{db::Resultado::bien(), Acumulados(Clave::CodigoConcepto)};
    MapaArticulos m;
    const Citados citados = articulosCitados(f);
    const bool conConcepto = !f.concepto.isEmpty();
    d.resultado = recorreAnosConVentas(
        f.periodo, [&](db::Base& base, int) { return leeArticulos(base, citados, conConcepto, &m); });
    if (!d.resultado)
        return d;
    std::function<bool(const db::Cursor&)> cumple;
    // Whether each article passes the filters, decided the first time a line
    // names it: -1 not yet.
    std::vector<signed char> pasa;
    if (f.filtraArticulos()) {
        pasa.assign(size_t(m.filas.size()), -1);
        cumple = [&](const db::Cursor& c) {
            QByteArray copia;
            const int n = m.porCodigo.busca(claveCodigo(c.utf8(1), &copia));
            if (n < 0)
                return false;
            signed char& p = pasa[size_t(n)];
            if (p < 0) {
                const DatosArticulo& a = m.filas.at(n);
                p = contiene(a.concepto, a.nulos[0], f.concepto) && contiene(a.marca, a.nulos[1], f.marca) &&
                    contiene(a.familia, a.nulos[2], f.familia) && contiene(a.proveedor, a.nulos[3], f.proveedor);
            }
            return p == 1;
        };
    }
    auto completa = [&](Articulo& x, QByteArrayView codigoUtf8) {
        const int n = articuloDe(m, codigoUtf8);
        if (n < 0)
            return;
        const DatosArticulo& a = m.filas.at(n);
        x.marca = a.marca;
        x.familia = a.familia;
        x.proveedor = a.proveedor;
    };
    for (const QString& tipo : tiposVentas()) {
        const Sentencias s = sentencias(tipo, f.periodo, f.cliente, f.dependiente, true);
        d.resultado = acumula(tipo, s, f.periodo, d.acumulados, cumple, {}, completa);
        if (!d.resultado) {
            d.acumulados = Acumulados(Clave::CodigoConcepto);
            return d;
        }
    }
    return d;
}

}  // namespace estadisticas
