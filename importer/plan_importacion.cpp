#include "importer/plan_importacion.h"

#include "importer/importacion.h"

#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/precios_ticket.h"
#include "platform/db/tasas_impuestos.h"
#include "platform/db/texto_es.h"
#include "platform/db/tipo_declarado.h"
#include "platform/files/ficheros.h"
#include "platform/vb/numeros.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vertula {

namespace {

// The columns an article's till prices are worked out from and into.
constexpr const char* kColumnasVenta[] = {"PVPMon1", "PVPMon2", "Iva"};
constexpr const char* kColumnasTicket[] = {"PVPMon1", "PVPMon2", "Iva", "PVPTickets1", "PVPTickets2", "CBarras"};

bool es(const QString& columna, const char* nombre) {
    return db::pliega(columna) == db::pliega(QLatin1String(nombre));
}

bool esDePrecio(const QString& columna) {
    return std::any_of(std::begin(kColumnasVenta), std::end(kColumnasVenta),
                       [&](const char* c) { return es(columna, c); });
}

bool esDeTicket(const QString& columna) {
    return es(columna, "PVPTickets1") || es(columna, "PVPTickets2");
}

// A statement for a set of positions (a bit each), made the first time that
// set is met.
template <typename Partes>
const QString& porMascara(QHash<quint64, QString>& hechas, quint64 mascara, const QList<int>& posiciones,
                          const Partes& partes, const QString& antes, const QString& entre, const QString& despues) {
    auto it = hechas.find(mascara);
    if (it == hechas.end()) {
        QStringList l;
        for (int k = 0; k < posiciones.size(); ++k)
            if (mascara & (quint64(1) << k))
                l << partes(posiciones.at(k));
        it = hechas.insert(mascara, antes + l.join(entre) + despues);
    }
    return *it;
}

}  // namespace

Plan_Importacion::Plan_Importacion(const QList<Campo_Definido>& campos, const QStringList& asignaciones,
                                   const QString& tabla, const QList<ColumnaDestino>& columnas,
                                   const QStringList& conClave, double tipoGeneral)
    : m_tabla(tabla), m_t(db::comillas(tabla)), m_tipoGeneral(tipoGeneral) {
    QStringList clave;
    for (const QString& c : conClave)
        clave << db::pliega(c);
    for (const Campo_Definido& f : campos) {
        const ColumnaDestino* c = buscaColumna(columnas, f.Nombre);
        Destino d{&f, c ? c->nombre : f.Nombre, db::comillas(c ? c->nombre : f.Nombre), c ? c->tipo : db::Columna{}};
        d.conClave = clave.contains(db::pliega(d.nombre));
        d.claveIndexada = f.esTexto() && d.conClave;
        m_destinos.append(d);
    }
    m_columnaMaxima = Devuelve_Columna_Maxima(campos);

    // The constant assignments, with their targets checked. A target that
    // no field writes is one more value of a new record.
    m_valores = int(m_destinos.size());
    QStringList extras;  // folded names of those targets
    QStringList cols;
    for (const Destino& d : m_destinos)
        cols << d.sql;
    bool escribeTicket = false;
    for (const QString& linea : asignaciones) {
        const std::optional<Asignacion> a = leeAsignacion(linea);
        if (!a)
            continue;
        const ColumnaDestino* destino = buscaColumna(columnas, a->destino);
        int origen = -1;
        for (int j = 0; j < m_destinos.size(); ++j)
            if (m_destinos.at(j).campo->Nombre == a->origen)
                origen = j;
        if (origen < 0 && !vb::IsNumeric(a->origen))
            continue;  // neither a field nor a number: not applied, as the definition file intends
        if (!destino) {
            m_avisos << QStringLiteral("La asignación «%1» no se aplicó: la tabla %2 no tiene la columna %3.")
                            .arg(linea, tabla, a->destino);
            continue;
        }
        m_cambiaPrecio = m_cambiaPrecio || esDePrecio(destino->nombre);
        escribeTicket = escribeTicket || esDeTicket(destino->nombre);
        AsignacionPlan p{db::comillas(destino->nombre), lugarDe(destino->nombre, extras, cols), origen,
                         origen < 0 ? QVariant(vb::CDbl(a->origen)) : QVariant()};
        m_asignaciones.append(p);
    }
    completaComoLaFicha(columnas, extras, cols);

    // The insert's columns: every value, then the key columns beside the
    // fields, so the connection's trigger finds the key right and leaves
    // the row.
    QStringList marcas(cols.size(), QStringLiteral("?"));
    int conClaves = 0;
    for (const Destino& d : m_destinos)
        if (d.conClave) {
            cols << db::comillas(db::columnaClave(d.nombre));
            marcas << QStringLiteral("?");
            ++conClaves;
        }
    m_columnasAlta = cols.join(u',');
    m_marcasAlta = QStringLiteral("(") + marcas.join(u',') + QStringLiteral(")");

    // The lookup reads back what a found record holds in the fields that
    // replace it (with the key form of a text key), so that it is given only
    // what changes: a text written again as it was would still run the
    // triggers of its key and of the trigram index.
    m_leidos = QStringLiteral("rowid");
    for (int j = 0; j < m_destinos.size(); ++j) {
        const Destino& d = m_destinos.at(j);
        if (d.campo->esContador() || d.campo->Columna <= 0)
            continue;
        m_cambiables << j;
        m_cambiaPrecio = m_cambiaPrecio || esDePrecio(d.nombre);
        if (d.campo->Clave == 1)
            m_claves << j;
        if (d.campo->esTexto() || d.campo->Modo == 1) {
            m_reemplazos << j;
            m_leidos += QStringLiteral(", ") + d.sql;
            if (d.conClave)
                m_leidos += QStringLiteral(", ") + db::comillas(db::columnaClave(d.nombre));
        }
    }

    auto origenTicket = [&](const QString& columna, int valor) {
        if (es(columna, "PVPMon1"))
            m_origenTicket.venta1 = valor;
        else if (es(columna, "PVPMon2"))
            m_origenTicket.venta2 = valor;
        else if (es(columna, "Iva"))
            m_origenTicket.iva = valor;
    };
    for (int j = 0; j < m_destinos.size(); ++j) {
        const Destino& d = m_destinos.at(j);
        escribeTicket = escribeTicket || esDeTicket(d.nombre);
        if (!d.campo->esContador() && !d.campo->esTexto())
            origenTicket(d.nombre, j);
    }
    for (const AsignacionPlan& a : m_asignaciones)
        origenTicket(db::nombreSinComillas(a.columna), a.valor);
    m_conTicket = !escribeTicket && db::pliega(tabla) == QLatin1String("arts") &&
                  std::all_of(std::begin(kColumnasTicket), std::end(kColumnasTicket),
                              [&](const char* c) { return buscaColumna(columnas, QLatin1String(c)) != nullptr; });
    if (m_conTicket) {
        m_columnasAlta += QStringLiteral(",\"PVPTickets1\",\"PVPTickets2\"");
        m_marcasAlta.insert(m_marcasAlta.size() - 1, QStringLiteral(",?,?"));
    }
    // As many rows as the parameters a statement takes allow, up to 4096:
    // the trigram index writes what it holds at the end of each statement,
    // so fewer statements leave it fewer, larger segments to merge.
    m_porFila = m_valores + conClaves + (m_conTicket ? 2 : 0);
    m_lote = int(std::clamp(30000 / std::max(1, m_porFila), 1, 4096));
    // An assignment that writes a key field's column makes a new record's
    // keys other than its row's: the batch could not tell which later row
    // finds it, so each is written before the next lookup.
    for (const AsignacionPlan& a : m_asignaciones)
        for (int j : m_claves)
            if (db::pliega(m_destinos.at(j).nombre) == db::pliega(db::nombreSinComillas(a.columna)))
                m_lote = 1;
}

int Plan_Importacion::lugarDe(const QString& columna, QStringList& extras, QStringList& cols) {
    const QString plegada = db::pliega(columna);
    for (int j = 0; j < m_destinos.size(); ++j)
        if (db::pliega(m_destinos.at(j).nombre) == plegada)
            return j;
    const qsizetype i = extras.indexOf(plegada);
    if (i >= 0)
        return int(m_destinos.size() + i);
    extras << plegada;
    cols << db::comillas(columna);
    return m_valores++;
}

void Plan_Importacion::completaComoLaFicha(const QList<ColumnaDestino>& columnas, QStringList& extras,
                                           QStringList& cols) {
    const QString tabla = db::pliega(m_tabla);
    const bool articulos = tabla == QLatin1String("arts");
    // Whether the row gives the column a value (a paired number field, or
    // an assignment), and whether a new record gets one from the file at
    // all (an unpaired number field writes 0).
    auto asignada = [&](const QString& columna) {
        return std::any_of(m_asignaciones.cbegin(), m_asignaciones.cend(), [&](const AsignacionPlan& a) {
            return db::pliega(db::nombreSinComillas(a.columna)) == db::pliega(columna);
        });
    };
    auto deCampo = [&](const QString& columna, bool emparejado) {
        return std::any_of(m_destinos.cbegin(), m_destinos.cend(), [&](const Destino& d) {
            return !d.campo->esContador() && !d.campo->esTexto() && (!emparejado || d.campo->Columna > 0) &&
                   db::pliega(d.nombre) == db::pliega(columna);
        });
    };
    auto dada = [&](const QString& c) { return deCampo(c, true) || asignada(c); };
    auto escrita = [&](const QString& c) { return deCampo(c, false) || asignada(c); };

    if (articulos) {
        QList<AsignacionPlan> pares;
        for (const auto& [uno, dos] : preciosTicket::kParesMoneda) {
            const ColumnaDestino* a = buscaColumna(columnas, QLatin1String(uno));
            const ColumnaDestino* b = buscaColumna(columnas, QLatin1String(dos));
            if (!a || !b)
                continue;
            const ColumnaDestino* desde = nullptr;
            if (dada(a->nombre) != dada(b->nombre))
                desde = dada(a->nombre) ? a : b;
            else if (!dada(a->nombre) && escrita(a->nombre) != escrita(b->nombre))
                desde = escrita(a->nombre) ? a : b;
            if (!desde)
                continue;
            const ColumnaDestino* hacia = desde == a ? b : a;
            AsignacionPlan p{db::comillas(hacia->nombre), lugarDe(hacia->nombre, extras, cols), -1, {}};
            p.desde = lugarDe(desde->nombre, extras, cols);
            p.sigue = db::pliega(desde->nombre);
            pares.append(p);
        }
        m_asignaciones << pares;
        for (int j = 0; j < m_destinos.size(); ++j) {
            const Destino& d = m_destinos.at(j);
            if (!d.campo->esContador() && !d.campo->esTexto() && es(d.nombre, "Iva"))
                m_campoTasa = j;
        }
    }

    // What a new card holds in the columns nothing of the file writes.
    struct PorDefecto {
        const char* tabla;
        const char* columna;
        double valor;
    };
    const PorDefecto porDefecto[] = {{"arts", "Iva", m_tipoGeneral},
                                     {"arts", "NivelPrec", 0},
                                     {"arts", "calmacen", 1},
                                     {"arts", "Especifica", 0},
                                     {"clientes", "NivelPrec", 1}};
    for (const PorDefecto& d : porDefecto) {
        const ColumnaDestino* c = buscaColumna(columnas, QLatin1String(d.columna));
        if (tabla != QLatin1String(d.tabla) || !c || escrita(c->nombre))
            continue;
        AsignacionPlan p{db::comillas(c->nombre), lugarDe(c->nombre, extras, cols), -1, d.valor};
        p.soloAlta = true;
        m_asignaciones.append(p);
    }
}

namespace {

// The staging table's name, in the connection's TEMP schema only (named
// with it wherever it is used, so it hides no table of the file).
const QString kEspera = QStringLiteral("temp.\"importacion_altas_en_espera\"");

// `insercion` followed by `filas` rows of `marcas`, made once per row count.
const QString& variasFilas(QHash<int, QString>& hechas, int filas, const QString& insercion, const QString& marcas) {
    auto it = hechas.find(filas);
    if (it == hechas.end())
        it = hechas.insert(filas, insercion + QStringLiteral(" VALUES ") + QStringList(filas, marcas).join(u','));
    return *it;
}

}  // namespace

const QString& Plan_Importacion::sqlAlta(int filas) {
    return variasFilas(m_altas, filas,
                       QStringLiteral("INSERT INTO ") + m_t + QStringLiteral(" (") + m_columnasAlta + u')', m_marcasAlta);
}

QString Plan_Importacion::sqlCreaEspera() const {
    QStringList columnas;
    for (int i = 1; i <= m_porFila; ++i)
        columnas << QStringLiteral("v%1").arg(i);
    return QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ") + kEspera + QStringLiteral(" (") +
           columnas.join(u',') + u')';
}

const QString& Plan_Importacion::sqlEspera(int filas) {
    return variasFilas(m_esperas, filas, QStringLiteral("INSERT INTO ") + kEspera, m_marcasAlta);
}

QString Plan_Importacion::sqlVuelcaEspera() const {
    return QStringLiteral("INSERT INTO ") + m_t + QStringLiteral(" (") + m_columnasAlta +
           QStringLiteral(") SELECT * FROM ") + kEspera + QStringLiteral(" ORDER BY rowid");
}

QString Plan_Importacion::sqlVaciaEspera() const {
    return QStringLiteral("DELETE FROM ") + kEspera;
}

QString Plan_Importacion::sqlBorraEspera() const {
    return QStringLiteral("DROP TABLE IF EXISTS ") + kEspera;
}

bool Plan_Importacion::asignaCampo(int j) const {
    const QString columna = db::pliega(m_destinos.at(j).nombre);
    const QString clave = db::pliega(db::nombreSinComillas(db::columnaClave(m_destinos.at(j).nombre)));
    return std::any_of(m_asignaciones.cbegin(), m_asignaciones.cend(), [&](const AsignacionPlan& a) {
        const QString destino = db::pliega(db::nombreSinComillas(a.columna));
        return destino == columna || destino == clave;
    });
}

const QString& Plan_Importacion::sqlBusqueda(quint64 mascara) {
    return porMascara(
        m_busquedas, mascara, m_claves,
        [&](int j) {
            const Destino& d = m_destinos.at(j);
            return QStringList{(d.claveIndexada ? db::expresionClave(d.nombre) : d.sql) + QStringLiteral(" = ?")};
        },
        QStringLiteral("SELECT ") + m_leidos + QStringLiteral(" FROM ") + m_t + QStringLiteral(" WHERE "),
        QStringLiteral(" AND "), QStringLiteral(" LIMIT 1"));
}

void Plan_Importacion::aplicaAsignaciones(QList<QVariant>& valores) const {
    for (const AsignacionPlan& a : m_asignaciones)
        valores[a.valor] = a.desde >= 0 ? valores.at(a.desde) : a.origen >= 0 ? valores.at(a.origen) : a.numero;
}

const Plan_Importacion::Cambio& Plan_Importacion::cambio(quint64 mascara) {
    auto it = m_cambios.find(mascara);
    if (it != m_cambios.end())
        return *it;
    Cambio c;
    QStringList sets;
    // What each column of the record holds once the statement has written
    // it, as the statement's own terms see it (they read the old row).
    QHash<QString, std::pair<QString, QList<Fuente>>> actual;
    for (int k = 0; k < m_cambiables.size(); ++k) {
        if (!(mascara & (quint64(1) << k)))
            continue;
        const int j = m_cambiables.at(k);
        const Destino& d = m_destinos.at(j);
        const QString valor = !d.campo->esTexto() && d.campo->Modo != 1
                                  ? QStringLiteral("COALESCE(") + d.sql + QStringLiteral(", 0) + ?")
                                  : QStringLiteral("?");
        sets << d.sql + QStringLiteral(" = ") + valor;
        c.fuentes << Fuente{Fuente::Valor, j, {}};
        actual.insert(db::pliega(d.nombre), {valor, {Fuente{Fuente::Valor, j, {}}}});
        if (d.conClave) {
            sets << db::comillas(db::columnaClave(d.nombre)) + QStringLiteral(" = ?");
            c.fuentes << Fuente{Fuente::Clave, j, {}};
        }
    }
    for (const AsignacionPlan& a : m_asignaciones) {
        if (a.soloAlta || (a.desde >= 0 && !actual.contains(a.sigue)))
            continue;
        std::pair<QString, QList<Fuente>> valor{QStringLiteral("?"), {Fuente{Fuente::Numero, -1, a.numero}}};
        if (a.desde >= 0) {
            valor = actual.value(a.sigue);
        } else if (a.origen >= 0) {
            const Destino& o = m_destinos.at(a.origen);
            valor = actual.value(db::pliega(o.nombre), {o.sql, {}});
        }
        sets << a.columna + QStringLiteral(" = ") + valor.first;
        c.fuentes << valor.second;
        actual.insert(db::pliega(db::nombreSinComillas(a.columna)), valor);
    }
    if (!sets.isEmpty())
        c.sql = QStringLiteral("UPDATE ") + m_t + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE rowid = ?");
    return *m_cambios.insert(mascara, c);
}

const QString& Plan_Importacion::sqlCambio(quint64 mascara) {
    return cambio(mascara).sql;
}

void Plan_Importacion::parametrosCambio(quint64 mascara, const QList<QVariant>& valores, db::Parametros& params) {
    for (const Fuente& f : cambio(mascara).fuentes) {
        if (f.clase == Fuente::Numero)
            params << f.numero;
        else if (f.clase == Fuente::Valor)
            params << valores.at(f.j);
        else
            params << (valores.at(f.j).isNull() ? QVariant() : QVariant(db::pliega(valores.at(f.j).toString())));
    }
}

std::optional<Plan_Importacion> leePlan(db::Base& base, const Pedido_Importacion& pedido, QString* error) {
    const QString tabla = base.nombreTabla(pedido.tabla);
    QList<ColumnaDestino> columnas;
    for (const db::InfoColumna& i : base.columnas(tabla))
        columnas.append({i.nombre, db::columnaDeclarada(i.nombre, i.tipo)});
    if (tabla.isEmpty() || columnas.isEmpty()) {
        *error = base.ultimoTexto();
        return std::nullopt;
    }
    QStringList conClave;
    for (const db::ClavesTabla& c : db::clavesDe(base))
        if (db::pliega(c.tabla) == db::pliega(tabla))
            conClave << c.columnas;
    // The rate of the tax settings beside the database, as the program reads it.
    const double tipo = db::pliega(tabla) == QLatin1String("arts")
                            ? tasas::tipoGeneral(base, ficheros::buscaNombre(QFileInfo(pedido.base).absoluteDir().filePath(
                                                           tasas::kFicheroImpuestos)))
                            : 0.0;
    return Plan_Importacion(pedido.campos, pedido.asignaciones, tabla, columnas, conClave, tipo);
}

}  // namespace vertula
