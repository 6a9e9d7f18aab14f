#include "importer/importacion.h"

#include "importer/contadores_importacion.h"
#include "importer/lectura_fila.h"
#include "importer/lote_altas.h"
#include "importer/menu_importacion.h"
#include "importer/pasos.h"
#include "importer/plan_importacion.h"

#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/precios_ticket.h"
#include "platform/db/texto_es.h"
#include "platform/db/tipo_declarado.h"
#include "platform/db/transaccion.h"
#include "platform/files/ficheros.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace vertula {

QString Informe_Importacion::mensajeFinal() const {
    return rechazos.isEmpty() && avisos.isEmpty() ? kFinSinErrores : kFinConErrores;
}

namespace {

// The currency settings of the data folder, beside its databases.
const QString kFicheroMonedas = QStringLiteral("money.jpg");

// A failed statement that concerns only its row (a value the column or a
// constraint refuses), as opposed to one that stops the whole run (the
// disk, the lock).
bool falloDeFila(int codigo) {
    const int primario = codigo & 0xff;
    return primario == SQLITE_CONSTRAINT || primario == SQLITE_MISMATCH || primario == SQLITE_TOOBIG ||
           primario == SQLITE_RANGE;
}

// Whether a stored value is the one the row writes, kind and all.
bool mismo(const QVariant& guardado, const QVariant& nuevo) {
    if (guardado.isNull() || nuevo.isNull())
        return guardado.isNull() && nuevo.isNull();
    if (nuevo.typeId() == QMetaType::QString)
        return guardado.typeId() == QMetaType::QString && guardado.toString() == nuevo.toString();
    const bool numero = guardado.typeId() == QMetaType::LongLong || guardado.typeId() == QMetaType::Double;
    return numero && guardado.toDouble() == nuevo.toDouble();
}

QVariant claveDe(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(db::pliega(v.toString()));
}

// The run over its plan, on its open database, inside its unit of work.
class Volcado {
public:
    Volcado(db::Base& base, db::Transaccion& unidad, const Hoja_Origen& hoja, Plan_Importacion& plan,
            Informe_Importacion& inf, const preciosTicket::DecimalesArticulo& decimales)
        : m_base(base), m_unidad(unidad), m_hoja(hoja), m_plan(plan), m_inf(inf), m_decimales(decimales),
          m_lote(plan.lote()) {}

    bool preparaContadores() {
        if (m_contadores.lee(m_base, m_plan))
            return true;
        return falla(m_base.ultimoTexto());
    }
    // Into a table that held no record when the run began, by one text key
    // that no assignment writes, a row whose key no record of this run was
    // written with finds nothing: it is not looked for. The run's keys are
    // kept for that (what a look-up compares, the folded text).
    bool preparaBusquedas() {
        const QList<int>& claves = m_plan.claves();
        if (claves.size() != 1 || !m_plan.destinos().at(claves.first()).claveIndexada ||
            m_plan.asignaCampo(claves.first()))
            return true;
        const QVariant vacia = m_base.consultaValor(QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM %1)")
                                                        .arg(db::comillas(m_plan.tabla())));
        if (vacia.isNull())
            return falla(m_base.ultimoTexto());
        m_campoClave = vacia.toBool() ? claves.first() : -1;
        return true;
    }
    // One row with data; false when the run fails as a whole.
    bool importa(int n, const Fila_Leida& fila);
    // What is left at the end: the batch, the till prices.
    bool termina();

private:
    bool falla(const QString& texto) {
        m_inf.error = texto;
        m_inf.anadidos = m_inf.actualizados = 0;
        return false;
    }
    // After a failed statement: whether it concerns its rows only (then
    // tolerated), or the run fails as a whole.
    bool soloDeFilas() {
        const int codigo = m_base.ultimoCodigo();
        m_unidad.toleraFallos();
        return falloDeFila(codigo) || falla(m_base.ultimoTexto());
    }
    // Rejected rows are listed in row order, also when a batch finds a
    // refused row after later rows were listed.
    void rechaza(int n, const QString& linea) {
        const auto en = std::upper_bound(m_filasRechazadas.begin(), m_filasRechazadas.end(), n);
        const qsizetype i = en - m_filasRechazadas.begin();
        m_filasRechazadas.insert(i, n);
        m_inf.rechazos.insert(i, linea);
    }
    // The values of a new record, its counters numbered in row order and
    // the assignments applied, then the keys of the fields that have one
    // and, for an article, its till prices.
    void parametrosAlta(const QList<QVariant>& vals, db::Parametros& params) {
        m_contadores.siguiente();
        const QList<Destino>& destinos = m_plan.destinos();
        QList<QVariant> valores(m_plan.valores());
        for (int j = 0; j < destinos.size(); ++j) {
            const Destino& d = destinos.at(j);
            if (d.campo->esContador())
                valores[j] = columnaDeTexto(d.columna) ? QVariant(QString::number(m_contadores.valor(j)))
                                                       : QVariant(m_contadores.valor(j));
            else
                valores[j] = vals.at(j);
        }
        m_plan.aplicaAsignaciones(valores);
        params << valores;
        for (int j = 0; j < destinos.size(); ++j)
            if (destinos.at(j).conClave) {
                params << claveDe(valores.at(j));
                if (j == m_campoClave && !valores.at(j).isNull())
                    m_clavesEscritas.insert(params.last().toString());
            }
        if (m_plan.conTicket()) {
            const Plan_Importacion::OrigenTicket& o = m_plan.origenTicket();
            auto valor = [&](int i) {
                return i < 0 || valores.at(i).isNull() ? std::nullopt : std::optional<double>(valores.at(i).toDouble());
            };
            const double iva = valor(o.iva).value_or(0);
            for (const auto& [venta, decimales] :
                 {std::pair{o.venta1, m_decimales.moneda1}, std::pair{o.venta2, m_decimales.moneda2}}) {
                const std::optional<double> ticket = preciosTicket::precioTicket(valor(venta), iva, decimales);
                params << (ticket ? QVariant(*ticket) : QVariant());
            }
        }
    }
    bool altaSola(const Alta& r);
    // The rows of the batch held in memory go to the staging table.
    bool apartaLote();
    bool escribeLote();
    // The batch set apart, moved into the table by one statement.
    Lote_Altas::Escritura vuelcaApartadas();
    bool busca(const Fila_Leida& fila, qint64* rowid, QList<QVariant>* guardados);

    db::Base& m_base;
    db::Transaccion& m_unidad;
    const Hoja_Origen& m_hoja;
    Plan_Importacion& m_plan;
    Informe_Importacion& m_inf;
    preciosTicket::DecimalesArticulo m_decimales;
    Contadores_Importacion m_contadores;
    Lote_Altas m_lote;
    QList<int> m_filasRechazadas;
    QList<qint64> m_conPrecioCambiado;
    QList<qint64> m_contadoresLote;  // before the rows set apart were numbered
    bool m_conEspera = false;        // the staging table is made
    int m_campoClave = -1;           // the key field of a run that looks up only its own records
    QSet<QString> m_clavesEscritas;  // their keys
};

bool Volcado::altaSola(const Alta& r) {
    db::Parametros params;
    parametrosAlta(r.valores, params);
    if (m_base.ejecuta(m_plan.sqlAlta(1), params)) {
        ++m_inf.anadidos;
        return true;
    }
    if (!soloDeFilas())
        return false;
    m_contadores.devuelve();
    rechaza(r.fila, QStringLiteral("El registro %1 no fue importado: %2").arg(r.fila).arg(m_base.ultimoTexto()));
    return true;
}

bool Volcado::apartaLote() {
    if (m_lote.apartadas().isEmpty())
        m_contadoresLote = m_contadores.estado();
    if (!m_conEspera) {
        // The staging table kept in the TEMP schema's own cache up to the
        // bound the connection gives the file's (32 MB), instead of SQLite's
        // 2 MB: beyond that it goes to its temporary file, as before, but a
        // batch of 100,000 articles no longer writes it all out and reads
        // it back page by page.
        if (!m_base.ejecuta(QStringLiteral("PRAGMA temp.cache_size = -32768")) ||
            !m_base.ejecuta(m_plan.sqlCreaEspera()))
            return falla(m_base.ultimoTexto());
        m_conEspera = true;
    }
    // In runs of the statement's size halved to fit, as the batch itself.
    const QList<Alta>& altas = m_lote.altas();
    for (qsizetype i = 0; i < altas.size();) {
        const int tam = m_lote.tramo(altas.size() - i);
        db::Parametros params;
        for (qsizetype k = i; k < i + tam; ++k)
            parametrosAlta(altas.at(k).valores, params);
        if (!m_base.ejecuta(m_plan.sqlEspera(tam), params))
            return falla(m_base.ultimoTexto());
        i += tam;
    }
    m_lote.aparta();
    return true;
}

Lote_Altas::Escritura Volcado::vuelcaApartadas() {
    const bool bien = apartaLote() && m_base.ejecuta(m_plan.sqlVuelcaEspera());
    if (bien)
        m_inf.anadidos += int(m_lote.apartadas().size());
    else if (!m_inf.error.isEmpty() || !soloDeFilas())
        return Lote_Altas::Escritura::Falla;
    if (!m_base.ejecuta(m_plan.sqlVaciaEspera())) {
        falla(m_base.ultimoTexto());
        return Lote_Altas::Escritura::Falla;
    }
    return bien ? Lote_Altas::Escritura::Bien : Lote_Altas::Escritura::RehusaFilas;
}

bool Volcado::escribeLote() {
    if (!m_lote.apartadas().isEmpty()) {
        switch (vuelcaApartadas()) {
        case Lote_Altas::Escritura::Bien:
            m_lote.vacia();
            return true;
        case Lote_Altas::Escritura::Falla:
            return false;
        case Lote_Altas::Escritura::RehusaFilas:
            // A row is refused: the whole batch again, from memory, as a
            // batch that never grew past a statement, numbered afresh.
            m_contadores.restaura(m_contadoresLote);
            m_lote.recupera([this](int fila) { return leeFila(m_hoja, fila, m_plan).valores; });
            break;
        }
    }
    return m_lote.escribe(
        [this](const Alta* altas, int n) {
            const QList<qint64> antes = m_contadores.estado();
            db::Parametros params;
            for (int k = 0; k < n; ++k)
                parametrosAlta(altas[k].valores, params);
            if (m_base.ejecuta(m_plan.sqlAlta(n), params)) {
                m_inf.anadidos += n;
                return Lote_Altas::Escritura::Bien;
            }
            if (!soloDeFilas())
                return Lote_Altas::Escritura::Falla;
            m_contadores.restaura(antes);
            return Lote_Altas::Escritura::RehusaFilas;
        },
        [this](const Alta& a) { return altaSola(a); });
}

bool Volcado::busca(const Fila_Leida& fila, qint64* rowid, QList<QVariant>* guardados) {
    *rowid = 0;
    guardados->clear();
    if (fila.mascara == 0 ||
        (m_campoClave >= 0 && !m_clavesEscritas.contains(fila.claves.first().toString())))
        return true;
    const bool leido = m_base.paraCada(m_plan.sqlBusqueda(fila.mascara), fila.claves, [&](const db::Cursor& c) {
        *rowid = c.valor(0).toLongLong();
        for (int i = 1; i < c.columnas(); ++i)
            *guardados << c.valor(i);
        return false;
    });
    return leido || falla(m_base.ultimoTexto());
}

bool Volcado::importa(int n, const Fila_Leida& fila) {
    if (fila.rechazada()) {
        rechaza(n, fila.rechazo);
        return true;
    }
    if (m_lote.esperaPor(fila.mascara, fila.tupla) && !escribeLote())
        return false;
    qint64 rowid = 0;
    QList<QVariant> guardados;
    if (!busca(fila, &rowid, &guardados))
        return false;
    if (rowid == 0) {
        if (!m_lote.admite(fila.mascara) && !escribeLote())
            return false;
        m_lote.anade({n, fila.valores}, fila.mascara, fila.tupla);
        if (!m_lote.lleno())
            return true;
        // A batch past one statement is set apart as it grows; one of a
        // single row at a time is written at once.
        return m_plan.lote() > 1 ? apartaLote() : escribeLote();
    }
    // A record found gets its paired fields only, those that change, and
    // the assignments: one statement, whole or not at all.
    const QList<Destino>& destinos = m_plan.destinos();
    const QList<int>& cambiables = m_plan.cambiables();
    quint64 cambian = 0;
    for (int k = 0, leida = 0; k < cambiables.size(); ++k) {
        const int j = cambiables.at(k);
        bool igual = false;
        if (m_plan.seReemplaza(j)) {
            igual = mismo(guardados.value(leida++), fila.valores.at(j));
            if (destinos.at(j).conClave)
                igual = igual && mismo(guardados.value(leida++), claveDe(fila.valores.at(j)));
        }
        // An empty tax cell leaves a found article's rate as it is.
        const bool sinTasa = j == m_plan.campoTasa() && !fila.conValor.at(j);
        if (!igual && !sinTasa)
            cambian |= quint64(1) << k;
    }
    if (const QString& sql = m_plan.sqlCambio(cambian); !sql.isEmpty()) {
        // The batch first: the table sees its writes in row order, so a
        // constraint across rows refuses the row it would refuse one by one.
        if (!escribeLote())
            return false;
        db::Parametros params;
        m_plan.parametrosCambio(cambian, fila.valores, params);
        params << rowid;
        if (!m_base.ejecuta(sql, params)) {
            if (!soloDeFilas())
                return false;
            rechaza(n, QStringLiteral("El registro %1 no fue importado: %2").arg(n).arg(m_base.ultimoTexto()));
            return true;
        }
        // Its sale price changed: its till prices are worked out at the end.
        if (m_plan.conTicket() && m_plan.cambiaPrecio())
            m_conPrecioCambiado << rowid;
    }
    ++m_inf.actualizados;
    return true;
}

bool Volcado::termina() {
    if (!escribeLote())
        return false;
    if (m_conEspera && !m_base.ejecuta(m_plan.sqlBorraEspera()))
        return falla(m_base.ultimoTexto());
    if (m_conPrecioCambiado.isEmpty())
        return true;
    const db::Resultado r = preciosTicket::ponPreciosTicket(m_base, m_conPrecioCambiado, m_decimales);
    return r.ok || falla(r.texto);
}

}  // namespace

Informe_Importacion Vuelca_Datos(const Pedido_Importacion& pedido,
                                 const std::function<void(int fila, int filas)>& progreso) {
    Informe_Importacion inf;
    static const Hoja_Origen sinHoja;
    const Hoja_Origen& hoja = pedido.hoja ? *pedido.hoja : sinHoja;
    if (const QString aviso = Comprueba_Destino(pedido.campos, pedido.base, pedido.tabla); !aviso.isEmpty()) {
        inf.error = aviso;
        return inf;
    }
    db::Base base(pedido.base);
    if (!base.estaAbierta()) {
        inf.error = base.ultimoTexto();
        return inf;
    }
    std::optional<Plan_Importacion> plan = leePlan(base, pedido, &inf.error);
    if (!plan)
        return inf;
    inf.avisos = plan->avisos();

    db::Transaccion unidad(base);
    if (!unidad.activa()) {
        inf.error = unidad.inicio().texto;
        return inf;
    }
    // A row another tool wrote has no key yet: the look-ups below would
    // miss it and add it a second time.
    if (!db::renuevaClavesVacias(base)) {
        inf.error = base.ultimoTexto();
        return inf;
    }
    // The article decimals of the currency settings beside the database.
    const preciosTicket::DecimalesArticulo decimales = preciosTicket::decimalesArticuloDe(
        ficheros::buscaNombre(QFileInfo(pedido.base).absoluteDir().filePath(kFicheroMonedas)));
    Volcado volcado(base, unidad, hoja, *plan, inf, decimales);
    if (!volcado.preparaContadores() || !volcado.preparaBusquedas())
        return inf;

    const int m = plan->columnaMaxima();
    int vacias = 0;
    for (int n = 1;; ++n) {
        if (!hoja.Tiene_Datos_Fila(n, m)) {
            if (++vacias > 30)
                break;
            continue;
        }
        vacias = 0;
        inf.leidas = n;
        if (progreso)
            progreso(n, hoja.filas());
        if (!volcado.importa(n, leeFila(hoja, n, *plan)))
            return inf;
    }
    if (!volcado.termina())
        return inf;
    const db::Resultado r = unidad.commit();
    if (!r.ok) {
        inf.error = r.texto;
        inf.anadidos = inf.actualizados = 0;
        return inf;
    }
    inf.ok = true;
    return inf;
}

int Devuelve_Columna_Maxima(const QList<Campo_Definido>& campos) {
    int m = 1;
    for (const Campo_Definido& c : campos)
        m = std::max(m, c.Columna);
    return m;
}

}  // namespace vertula

namespace vertula {

QString Comprueba_Destino(const QList<Campo_Definido>& campos, const QString& ruta, const QString& tabla) {
    if (tablaVedada(tabla))
        return kAvisoTablaVedada.arg(tabla);
    if (!QFileInfo(ruta).isFile())
        return QStringLiteral("No se encuentra la base de datos %1.").arg(ruta);
    db::Base base(ruta);
    if (!base.estaAbierta())
        return QStringLiteral("No se puede abrir la base de datos %1: %2").arg(ruta, base.ultimoTexto());
    const QString nombre = base.nombreTabla(tabla);
    if (nombre.isEmpty())
        return QStringLiteral("La tabla %1 no existe en la base de datos %2.").arg(tabla, ruta);
    if (tablaVedada(nombre))
        return kAvisoTablaVedada.arg(nombre);
    QList<ColumnaDestino> columnas;
    for (const db::InfoColumna& i : base.columnas(nombre))
        columnas.append({i.nombre, db::columnaDeclarada(i.nombre, i.tipo)});
    return compruebaCamposEnTabla(campos, columnas, nombre);
}

}  // namespace vertula
