#include "core/datos/unidad_trabajo.h"

#include "core/datos/bases.h"
#include "platform/db/escrituras_propias.h"
#include "core/datos/rutas.h"
#include "platform/db/claves.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <array>
#include <unistd.h>

namespace Basico {

struct UnidadTrabajo::Ficheros {
    struct Fichero {
        QString esquema;  // "main" or the alias
        QString nombre;   // as the unit names it
        QString ruta;
        db::MarcaFichero identidad;  // its device and inode; the counter is not compared
        // data_version, schema_version, user_version at the unit's BEGIN.
        std::array<qint64, 3> versiones{};
        bool vistas = false;
    };
    QString carpeta;
    QString principal;
    QList<Fichero> ficheros;  // the main file first, then the attached in order

    // The connection of the last unit that committed (of the windows'
    // thread), with its files.
    struct Guardada {
        db::Base base;
        std::unique_ptr<Ficheros> ficheros;
    };
    static std::optional<Guardada>& guardada() {
        static std::optional<Guardada> g;
        return g;
    }
};

namespace {

// Units of other threads open connections of their own, as ever.
bool enHiloDeVentanas() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool mismoNombre(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

UnidadTrabajo::Adjunto UnidadTrabajo::ano(int ano) {
    return {nombreBaseAno(ano), QStringLiteral("a%1").arg(ano)};
}

UnidadTrabajo::Adjunto UnidadTrabajo::aparatos() {
    return {QStringLiteral("Aparatos.mdb"), QStringLiteral("Aparatos")};
}

UnidadTrabajo::Adjunto UnidadTrabajo::nivelesPrecios() {
    return {QStringLiteral("NivelesP.mdb"), QStringLiteral("NivelesP")};
}

UnidadTrabajo::UnidadTrabajo(const QList<Adjunto>& adjuntos) : UnidadTrabajo(QStringLiteral("Ventas.mdb"), adjuntos) {}

UnidadTrabajo::UnidadTrabajo(const QString& principal, const QList<Adjunto>& adjuntos) {
    // A file another station replaced (compacted, restored) while this
    // connection waited for its lock takes no writes: the unit starts again
    // on the file now under that name. Twice is no race any more.
    for (int intento = 0; intento < 3; ++intento) {
        m_tr.reset();
        if (!empieza(principal, adjuntos, intento == 0 && enHiloDeVentanas()) || !m_base.sustituida())
            return;
    }
    m_tr.reset();
    m_inicio = db::Resultado::fallo(QString::fromUtf8(kBaseSustituida));
}

bool UnidadTrabajo::abreNueva(const QString& principal, const QList<Adjunto>& adjuntos) {
    m_ficheros = std::make_unique<Ficheros>();
    m_ficheros->carpeta = carpetaDatos();
    m_ficheros->principal = principal;
    m_base = abreBase(principal);
    if (!m_base.estaAbierta()) {
        m_inicio = db::Resultado::de(m_base);
        return false;
    }
    const std::optional<db::MarcaFichero> id = db::marcaFichero(m_base.ruta());
    m_ficheros->ficheros.append({QStringLiteral("main"), principal, m_base.ruta(), id.value_or(db::MarcaFichero{}), {}, false});
    for (const Adjunto& a : adjuntos) {
        // ATTACH cannot run inside a transaction: every file first, then BEGIN.
        if (!adjunta(a)) {
            m_inicio = db::Resultado::de(m_base);
            return false;
        }
    }
    return true;
}

bool UnidadTrabajo::adjunta(const Adjunto& a) {
    const QString ruta = rutaExistente(a.fichero);
    if (!adjuntaBase(m_base, a.fichero, a.alias))
        return false;
    const std::optional<db::MarcaFichero> id = db::marcaFichero(ruta);
    m_ficheros->ficheros.append({a.alias, a.fichero, ruta, id.value_or(db::MarcaFichero{}), {}, false});
    return true;
}

bool UnidadTrabajo::ajustaGuardada(const QList<Adjunto>& adjuntos) {
    Ficheros& f = *m_ficheros;
    // Every file kept must still be the file under its name.
    for (const Ficheros::Fichero& fichero : std::as_const(f.ficheros)) {
        const std::optional<db::MarcaFichero> id = db::marcaFichero(fichero.ruta);
        // One made read-only meanwhile refuses the unit's writes, as a new
        // connection would.
        if (!id || !db::mismoFichero(*id, fichero.identidad) || rutaExistente(fichero.nombre) != fichero.ruta ||
            ::access(QFile::encodeName(fichero.ruta).constData(), W_OK) != 0)
            return false;
    }
    if (m_base.sustituida() || m_base.enTransaccion())
        return false;
    // The attached files the unit names, in its order: those kept in the
    // same places stay, the rest go (BEGIN would lock them) and the missing
    // ones are attached.
    qsizetype iguales = 0;
    while (iguales < adjuntos.size() && iguales + 1 < f.ficheros.size() &&
           mismoNombre(f.ficheros.at(iguales + 1).esquema, adjuntos.at(iguales).alias) &&
           mismoNombre(f.ficheros.at(iguales + 1).nombre, adjuntos.at(iguales).fichero))
        ++iguales;
    if (m_lectura) {
        // A read locks nothing: the files attached stay for the next unit,
        // and only those it lacks are attached.
        for (const Adjunto& a : adjuntos) {
            if (std::any_of(f.ficheros.cbegin(), f.ficheros.cend(), [&](const Ficheros::Fichero& d) {
                    return mismoNombre(d.esquema, a.alias) && mismoNombre(d.nombre, a.fichero);
                }))
                continue;
            if (!adjunta(a))
                return false;
        }
        return true;
    }
    while (f.ficheros.size() > iguales + 1) {
        if (!m_base.separa(f.ficheros.last().esquema))
            return false;
        f.ficheros.removeLast();
    }
    for (qsizetype i = iguales; i < adjuntos.size(); ++i) {
        if (!adjunta(adjuntos.at(i)))
            return false;
    }
    m_base.fijaEspera(db::Base::esperaPorDefecto());
    return true;
}

bool UnidadTrabajo::versionesVigentes(bool reutilizada) {
    for (Ficheros::Fichero& f : m_ficheros->ficheros) {
        std::array<qint64, 3> v{};
        int i = 0;
        for (const char* pragma : {".data_version", ".schema_version", ".user_version"}) {
            const QVariant valor = m_base.consultaValor(QStringLiteral("PRAGMA ") + db::comillas(f.esquema) +
                                                        QLatin1String(pragma));
            if (!valor.isValid())
                return false;
            v[i++] = valor.toLongLong();
        }
        if (reutilizada && f.vistas) {
            // Another station's upgrade (or any change of a schema) is
            // read by a connection of its own.
            if (v[1] != f.versiones[1] || v[2] != f.versiones[2])
                return false;
            // Another connection wrote the file: a row it left without its
            // key is mended before this unit looks anything up.
            if (v[0] != f.versiones[0] && !db::renuevaClavesVacias(m_base, f.esquema))
                return false;
        }
        f.versiones = v;
        f.vistas = true;
    }
    return true;
}

bool UnidadTrabajo::empieza(const QString& principal, const QList<Adjunto>& adjuntos, bool reutiliza) {
    m_confirmada = false;
    std::optional<Ficheros::Guardada>& guardada = Ficheros::guardada();
    bool reutilizada = false;
    if (reutiliza && guardada && guardada->ficheros->carpeta == carpetaDatos() &&
        mismoNombre(guardada->ficheros->principal, principal)) {
        m_base = std::move(guardada->base);
        m_ficheros = std::move(guardada->ficheros);
        guardada.reset();
        reutilizada = ajustaGuardada(adjuntos);
        if (!reutilizada)
            m_base.cierra();
    }
    if (!reutilizada && !abreNueva(principal, adjuntos))
        return false;
    if (m_lectura) {
        // Read outside a transaction: a change between two of them only
        // opens the files anew next time.
        m_abierta = versionesVigentes(reutilizada);
        if (!m_abierta) {
            m_inicio = db::Resultado::de(m_base, QStringLiteral("No se pudo leer la base de datos %1").arg(principal));
            m_base.cierra();
            return reutilizada && empieza(principal, adjuntos, false);
        }
        return true;
    }
    m_tr.emplace(m_base);
    m_inicio = m_tr->inicio();
    if (!m_tr->activa())
        return false;
    if (versionesVigentes(reutilizada))
        return true;
    m_inicio = db::Resultado::de(m_base, QStringLiteral("No se pudo leer la base de datos %1").arg(principal));
    m_tr.reset();
    m_base.cierra();
    // The kept files changed under it: the unit starts on new connections.
    return reutilizada && empieza(principal, adjuntos, false);
}

bool UnidadTrabajo::soloSusFicheros() {
    // A service may attach other files to the unit's connection (the year
    // files of the balances); the next unit would lock them at its BEGIN.
    const db::Filas lista = m_base.consulta(QStringLiteral("PRAGMA database_list"));
    if (!lista.ok)
        return false;
    for (const db::Fila& f : lista) {
        const QString nombre = f.texto(QStringLiteral("name"));
        if (nombre == QLatin1String("main") || nombre == QLatin1String("temp") ||
            std::any_of(m_ficheros->ficheros.cbegin(), m_ficheros->ficheros.cend(),
                        [&](const Ficheros::Fichero& d) { return mismoNombre(d.esquema, nombre); }))
            continue;
        if (!m_base.separa(nombre))
            return false;
    }
    return true;
}

UnidadTrabajo::~UnidadTrabajo() {
    m_tr.reset();  // rolls back an unconfirmed unit before the connection closes
    // Kept for the next unit only after a commit, and only on the windows'
    // thread; any other end closes it.
    if (m_confirmada && m_ficheros && m_base.estaAbierta() && !m_base.enTransaccion() && enHiloDeVentanas() &&
        soloSusFicheros())
        Ficheros::guardada() = Ficheros::Guardada{std::move(m_base), std::move(m_ficheros)};
}

db::Resultado UnidadTrabajo::confirma() {
    if (!m_tr)
        return m_inicio;
    const db::Resultado r = m_tr->commit();
    m_confirmada = r.ok;
    return r;
}

UnidadTrabajo::UnidadTrabajo(Lectura, const QList<Adjunto>& adjuntos) : m_lectura(true) {
    (void)empieza(QStringLiteral("Ventas.mdb"), adjuntos, enHiloDeVentanas());
}

bool UnidadTrabajo::lee(const QList<Adjunto>& adjuntos, const std::function<bool(db::Base&)>& lectura) {
    UnidadTrabajo u(Lectura{}, adjuntos);
    if (!u.m_abierta || u.m_base.sustituida())
        return false;
    // Kept again only when the read went well and left no transaction.
    u.m_confirmada = lectura(u.m_base) && !u.m_base.enTransaccion();
    return u.m_confirmada;
}

void UnidadTrabajo::sueltaConexion() {
    Ficheros::guardada().reset();
}

}  // namespace Basico
