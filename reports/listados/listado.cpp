#include "reports/listados/listado.h"

#include "core/basico/ajuste_texto.h"
#include "core/basico/conversiones.h"
#include "core/basico/impuestos.h"
#include "core/basico/listado_columnas.h"
#include "core/basico/listados.h"
#include "core/datos/avisos_principal.h"
#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/dialogos/informe_impreso.h"
#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/texto_es.h"
#include "platform/grid/rejilla.h"
#include "platform/printer/impresora_actual.h"

#include <optional>

namespace listados {

namespace {

using impresion::Impresora;

constexpr double kTopePagina = 300;
constexpr double kXFiltro = 1000;
constexpr double kAltoFila = 1.4;      // times the height of "A"
constexpr double kSangriaCeldas = 150;  // both insets of a wrapped cell

// The listing's orientation while it lives; the former one back at the end.
class Orientacion {
public:
    Orientacion(Impresora& imp, bool apaisado) : m_imp(imp), m_antes(imp.Orientation()) {
        if (apaisado)
            m_imp.setOrientation(impresion::Orientacion::Horizontal);
    }
    ~Orientacion() { m_imp.setOrientation(m_antes); }
    Orientacion(const Orientacion&) = delete;
    Orientacion& operator=(const Orientacion&) = delete;

private:
    Impresora& m_imp;
    impresion::Orientacion m_antes;
};

QString noSeImprime(const QString& queFalla) {
    return queFalla + QStringLiteral("; no se imprime el listado.");
}

// What failed, the connection's reason, and that nothing prints.
db::Resultado falloDe(const db::Base& base, const QString& queFalla) {
    db::Resultado r = db::Resultado::de(base);
    r.texto = noSeImprime(queFalla + QStringLiteral(": ") + r.texto);
    return r;
}

// The one read of a record by its key, with the key bound.
struct Lectura {
    QString sql;
    // The key's parameters; nothing when the key can find no record.
    std::optional<db::Parametros> parametros(const QString& clave) const {
        if (clave.isEmpty())
            return std::nullopt;
        switch (busqueda) {
        case Busqueda::Entero: {
            bool ok = false;
            const qlonglong n = clave.trimmed().toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            return db::Parametros{n};
        }
        case Busqueda::TextoSinCaso:
            return db::Parametros{db::pliega(clave), clave};
        case Busqueda::CodigoExacto:
            break;
        }
        return db::Parametros{clave};
    }
    Busqueda busqueda = Busqueda::TextoSinCaso;
};

// Every name in the statement is a constant of the kind's data; a column
// the file lacks reads as Null (empty cells), as the old files gave.
Lectura lectura(db::Base& ventas, const DatosClase& d, const QString& tabla, const QList<Columna>& columnas) {
    QStringList campos;
    for (const Columna& c : columnas) {
        const QString nombre = ventas.nombreColumna(tabla, c.columna);
        campos << (nombre.isEmpty() ? QStringLiteral("NULL") : db::comillas(nombre));
    }
    const QString clave = db::comillas(QString::fromUtf8(d.clave));
    QString donde;
    switch (d.busqueda) {
    case Busqueda::TextoSinCaso:
        // The first of the keys that differ only in case, an exact one first.
        donde = db::comillas(db::columnaClave(QString::fromUtf8(d.clave))) + QStringLiteral(" = ? ORDER BY (") + clave +
                QStringLiteral(" = ? COLLATE BINARY) DESC, rowid");
        break;
    case Busqueda::CodigoExacto:
        donde = clave + QStringLiteral(" = ? COLLATE BINARY ORDER BY rowid");
        break;
    case Busqueda::Entero:
        donde = clave + QStringLiteral(" = ? ORDER BY rowid");
        break;
    }
    return {QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                db::comillas(tabla) + QStringLiteral(" WHERE ") + donde + QStringLiteral(" LIMIT 1"),
            d.busqueda};
}

QString celda(const db::Cursor& c, int i, Formato formato) {
    if (c.esNulo(i))
        return QString();
    switch (formato) {
    case Formato::Numero:
        return Basico::Numero_SQL(c.real(i));
    case Formato::DosDecimales:
        return Basico::Formato_Importe(float(c.real(i)));
    case Formato::Texto:
        break;
    }
    return c.texto(i);
}

void imprimeTope(Impresora& imp) {
    imp.setCurrentY(kTopePagina);
    for (int i = 0; i < 3; ++i)
        imp.Print();
}

void imprimeParametros(int n) {
    for (int i = 1; i <= n; ++i)
        informe::imprime(informe::Linea{{Basico::Etiquetas_Filtro[size_t(i)], Basico::Valores_Filtro[size_t(i)], kXFiltro}});
    Impresora& imp = impresion::impresora();
    imp.Print();
    imp.Print();
}

// The reads by key in read transactions of a few hundred keys each: out
// of one, every read takes the file's lock and checks the file anew (most
// of what a read by key costs), while a batch holds the lock for a few
// milliseconds, no longer than another station's save can wait. Inside a
// transaction of the caller's the reads stay in it.
class LecturaPorLotes {
public:
    explicit LecturaPorLotes(db::Base& base) : m_base(base), m_propia(!base.enTransaccion()) {}
    ~LecturaPorLotes() { cierra(); }
    LecturaPorLotes(const LecturaPorLotes&) = delete;
    LecturaPorLotes& operator=(const LecturaPorLotes&) = delete;

    // Before each read.
    void siguiente() {
        if (!m_propia)
            return;
        if (m_leidas == kPorLote)
            cierra();
        // A batch that does not begin leaves the reads as they were, one by one.
        if (m_leidas == 0)
            m_abierta = m_base.ejecuta(QStringLiteral("BEGIN"));
        ++m_leidas;
    }

private:
    static constexpr int kPorLote = 256;
    void cierra() {
        if (m_abierta && m_base.enTransaccion())
            (void)m_base.ejecuta(QStringLiteral("COMMIT"));
        m_abierta = false;
        m_leidas = 0;
    }
    db::Base& m_base;
    const bool m_propia;
    bool m_abierta = false;
    int m_leidas = 0;
};

// lineasDe in the cells' own font, whatever the page has set.
int lineasCeldas(Impresora& imp, const Basico::Fila_Listado& fila, const QList<Columna>& columnas) {
    const bool negrita = imp.FontBold();
    imp.setFontBold(false);
    const int n = lineasDe(fila, columnas);
    imp.setFontBold(negrita);
    return n;
}

// The sheets the document holds so far (a page with no drawing, as the
// one every strip leaves after itself, is no sheet).
int hojas(const Impresora& imp) { return imp.hojasEnCurso(); }

}  // namespace

QList<Columna> columnas(Clase clase, const SeleccionCampos& seleccion, const QString& Moneda_Trabajo) {
    const DatosClase& d = datos(clase);
    QList<Columna> r;
    for (int k = 0; k < kCampos; ++k) {
        const Campo& c = d.campos[size_t(k)];
        if (!seleccion.marcado(k) || c.oculto)
            continue;
        r.append({k, QString::fromUtf8(c.titulo), c.ancho, columnaDe(c, Moneda_Trabajo), c.formato, c.cuentaLineas});
    }
    return r;
}

QStringList claves(const Rejilla& rejilla) {
    QStringList r;
    r.reserve(qMax(rejilla.Rows() - 1, 0));
    for (int fila = 1; fila < rejilla.Rows(); ++fila)
        r.append(rejilla.TextMatrix(fila, 1));
    return r;
}

void fuenteListado() {
    Impresora& imp = impresion::impresora();
    imp.setScaleMode(impresion::Escala::Twips);
    imp.setFontTransparent(true);
    imp.setFontName(QStringLiteral("Courier New"));
    imp.setFontBold(false);
    imp.setFontSize(10);
}

int lineasDe(const Basico::Fila_Listado& fila, const QList<Columna>& columnas) {
    int lineas = 1;
    for (int j = 0; j < columnas.size(); ++j) {
        const Columna& col = columnas.at(j);
        const QString& texto = fila.Textos[size_t(j) + 1];
        if (col.cuentaLineas && !texto.isEmpty())
            lineas = qMax(lineas, Basico::Imprime_Texto_Ajustado(texto, col.ancho - kSangriaCeldas, 0));
    }
    return lineas;
}

db::Resultado leeFilas(db::Base& ventas, Clase clase, const QList<Columna>& columnas, const QStringList& claves,
                       QList<Basico::Fila_Listado>& filas, bool mide) {
    filas.clear();
    const DatosClase& d = datos(clase);
    const QString nombreTabla = QString::fromUtf8(d.tabla);
    const quint64 fallos = ventas.contadorFallos();
    const QString tabla = ventas.nombreTabla(nombreTabla);
    if (ventas.contadorFallos() != fallos)
        return falloDe(ventas, QStringLiteral("No se pudo leer ") + kVentas);
    if (tabla.isEmpty())
        return db::Resultado::fallo(
            noSeImprime(QStringLiteral("No se encuentra la tabla %1 en %2").arg(nombreTabla, kVentas)));
    const Lectura l = lectura(ventas, d, tabla, columnas);
    filas.reserve(claves.size());
    LecturaPorLotes lotes(ventas);
    for (const QString& clave : claves) {
        const std::optional<db::Parametros> p = l.parametros(clave);
        if (!p)
            continue;
        lotes.siguiente();
        const bool ok = ventas.paraCada(l.sql, *p, [&](const db::Cursor& c) {
            Basico::Fila_Listado f;
            for (int j = 0; j < columnas.size(); ++j)
                f.Textos[size_t(j) + 1] = celda(c, j, columnas.at(j).formato);
            if (mide)
                f.Lineas = lineasDe(f, columnas);
            filas.append(std::move(f));
        });
        if (!ok) {
            filas.clear();
            return falloDe(ventas, QStringLiteral("No se pudo leer la tabla %1 de %2").arg(nombreTabla, kVentas));
        }
    }
    return db::Resultado::bien();
}

Resultado imprime(const Peticion& p) {
    Resultado r;
    const DatosClase& d = datos(p.clase);
    const QList<Columna> cols = columnas(p.clase, p.seleccion, Basico::Moneda_Trabajo);
    if (cols.isEmpty()) {
        r.mensaje = kSinCampos;
        return r;
    }
    emit avisosPrincipal::avisos().fijaImpresora();
    Impresora& imp = impresion::impresora();
    imp.setScaleMode(impresion::Escala::Twips);
    const Orientacion orientacion(imp, d.apaisado);
    if (!p.rejilla || p.rejilla->Rows() == 0)
        return r;

    Basico::Num_Columnas_Listado = int(cols.size());
    Basico::Campos_Listado = {};
    Basico::Anchos_Listado = {};
    for (int j = 0; j < cols.size(); ++j) {
        Basico::Campos_Listado[size_t(j) + 1] = cols.at(j).titulo;
        Basico::Anchos_Listado[size_t(j) + 1] = cols.at(j).ancho;
    }

    fuenteListado();
    QList<Basico::Fila_Listado> todas;
    {
        db::Base ventas = Basico::abreBase(kVentas);
        if (!ventas.estaAbierta()) {
            r.mensaje = falloDe(ventas, QStringLiteral("No se pudo abrir ") + kVentas).completo();
            return r;
        }
        // Measured page by page below: the widths of a page's words, just
        // measured, are still at hand when the page draws them.
        if (const db::Resultado leido = leeFilas(ventas, p.clase, cols, claves(*p.rejilla), todas, false); !leido) {
            r.mensaje = leido.completo();
            return r;
        }
    }

    imp.setFontBold(true);
    imprimeTope(imp);
    imprimeParametros(qBound(0, p.numParametros, int(Basico::Etiquetas_Filtro.size()) - 1));
    const QString titulo = Basico::tituloListado(p.cabecera, Basico::hoy());
    const double th = imp.TextHeight(QStringLiteral("A"));
    const double limite = imp.ScaleHeight() - Basico::kReservaPie;
    qsizetype siguiente = 0;
    if (p.rejilla->Rows() > 1) {
        do {
            ++r.paginas;
            Basico::Filas_Listado = {Basico::Fila_Listado{}};  // entry 0 is not used
            double y = imp.CurrentY() + kAltoFila * th;
            // At least one row a page, so a page too short for any still ends.
            while (siguiente < todas.size() && (y < limite || Basico::Filas_Listado.size() == 1)) {
                todas[siguiente].Lineas = lineasCeldas(imp, todas.at(siguiente), cols);
                y += kAltoFila * th * todas.at(siguiente).Lineas;
                Basico::Filas_Listado.append(std::move(todas[siguiente]));
                ++siguiente;
            }
            Basico::Num_Filas_Listado = int(Basico::Filas_Listado.size()) - 1;
            Basico::Imprime_Listado_Columnas(titulo + QString::number(r.paginas));
            if (siguiente < todas.size())
                imprimeTope(imp);
        } while (siguiente < todas.size());
    }
    r.hojas = hojas(imp);
    if (const impresion::FinImpresion fin = imp.EndDoc(); !fin) {
        if (!fin.cancelado)
            r.mensaje = impresion::avisoNoImpreso(QStringLiteral("el listado"), fin.motivo);
        return r;
    }
    r.impreso = true;
    return r;
}

}  // namespace listados
