#include "documents/diseno/fichero_diseno.h"

#include "core/datos/ConfGralEstado.h"
#include "core/datos/rutas.h"
#include "documents/diseno/formas_diseno.h"
#include "documents/diseno/mapa_diseno.h"
#include "documents/numeracion/series.h"
#include "platform/files/ficheros.h"
#include "platform/files/rutas.h"
#include "platform/vb/numeros.h"

#include <QFile>
#include <QFileInfo>

namespace diseno {

namespace {

// Lines end at CR LF or at a lone CR; a lone LF stays inside its line. A
// last line without its end still counts. Reading stops after kMaxLineas
// lines or at a line longer than kMaxLargoLinea (a file that is no layout):
// what was read before stays, so such a file reads as incomplete.
QStringList lineasDe(const QString& texto) {
    QStringList r;
    QString actual;
    bool pendiente = false;
    for (qsizetype i = 0; i < texto.size() && r.size() < kMaxLineas; ++i) {
        const QChar c = texto[i];
        if (c == u'\r') {
            r.append(actual);
            actual.clear();
            pendiente = false;
            if (i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
        } else if (actual.size() >= kMaxLargoLinea) {
            return r;
        } else {
            actual.append(c);
            pendiente = true;
        }
    }
    if (pendiente && r.size() < kMaxLineas)
        r.append(actual);
    return r;
}

// The text of a layout file or companion; `ok` false when it cannot be read
// or is larger than any layout (it is then not read at all).
QString leeAcotado(const QString& ruta, bool* ok) {
    if (QFileInfo(ruta).size() > kMaxBytes) {
        *ok = false;
        return QString();
    }
    return ficheros::leeTexto(ruta, ok);
}

bool esMarcador(const QString& linea) {
    return linea.size() > 2 && linea.startsWith(QStringLiteral("[*")) && linea.endsWith(QStringLiteral("*]"));
}

int numeroSeccion(const QString& marcador) {
    bool ok = true;
    const int s = vb::CInt(vb::Val(marcador.mid(2, marcador.size() - 4)), &ok);
    return ok && s >= 0 && s <= 255 ? s : 0;
}

bool escribe(const QString& ruta, const QString& texto, QString* error) {
    const QByteArray datos = texto.toUtf8();
    return ficheros::reemplaza(
        ruta, [&datos](QFile& f) { return f.write(datos) == datos.size(); }, error);
}

}  // namespace

QString LineasDiseno::texto(int i) const {
    return existe(i) ? m_lineas[i - 1].Texto : QString("");
}

int LineasDiseno::seccion(int i) const {
    return existe(i) ? m_lineas[i - 1].Seccion : 0;
}

bool LineasDiseno::fija(int i, const QString& texto) {
    if (!existe(i))
        return false;
    m_lineas[i - 1].Texto = texto;
    return true;
}

int LineasDiseno::indiceDe(const QString& caja) const {
    const QList<const DefLinea*> lineas = lineasDeCaja(caja);
    return lineas.isEmpty() ? 0 : indice(*lineas.front(), n(), m());
}

QString LineasDiseno::empresa() const {
    QStringList lineas;
    for (int i = 8; i < 8 + n() && existe(i); ++i)
        lineas.append(texto(i));
    return lineas.join(QStringLiteral("\r\n"));
}

int LineasDiseno::n() const {
    return cuenta(texto(7));
}

int LineasDiseno::m() const {
    return cuenta(texto(n() + 52));
}

void LineasDiseno::anade(const QString& texto, int seccion) {
    m_lineas.append({texto, seccion});
}

void LineasDiseno::vacia() {
    m_lineas.clear();
    m_ultimaSeccion = 0;
}

LineasDiseno LineasDiseno::deTexto(const QString& texto) {
    LineasDiseno t;
    int actual = 0;
    for (const QString& linea : lineasDe(texto)) {
        if (esMarcador(linea)) {
            actual = numeroSeccion(linea);
            t.m_ultimaSeccion = std::max(t.m_ultimaSeccion, actual);
        } else if (actual != 0) {
            t.anade(linea, actual);
        }
    }
    // Older files: the labour table (labour first) and side-by-side totals.
    if (t.m_ultimaSeccion == 6) {
        for (const char* c : {"Mano de Obra", "Horas", "PVP. Hora", "%Dto", "Total", "0"})
            t.anade(QString::fromUtf8(c), 7);
        t.m_ultimaSeccion = 7;
    }
    if (t.m_ultimaSeccion == 7) {
        t.anade(QStringLiteral("0"), 8);
        t.m_ultimaSeccion = 8;
    }
    return t;
}

QString LineasDiseno::aTexto(const QString& vertical) const {
    QString r;
    for (int s = 1; s <= m_ultimaSeccion; ++s) {
        r += QStringLiteral("[*") + QString::number(s) + QStringLiteral("*]\r\n");
        if (s == 8) {
            r += vertical + QStringLiteral("\r\n");
            continue;
        }
        for (const Linea& l : m_lineas)
            if (l.Seccion == s)
                r += Normaliza_Numeros(l.Texto) + QStringLiteral("\r\n");
    }
    return r;
}

LineasDiseno LineasDiseno::reconstruida(const QString& empresa, const QString& conformidad) const {
    LineasDiseno r;
    r.m_ultimaSeccion = m_ultimaSeccion;
    const int nViejo = n();
    const int posConformidad = nViejo + 52;
    auto bloque = [&r](const QString& texto, int seccion) {
        const QStringList lineas = cortaLineas(texto);
        r.anade(QString::number(lineas.size()), seccion);
        for (const QString& l : lineas)
            r.anade(l, seccion);
    };
    for (int i = 1; i <= Num_Lineas_Configuracion(); ++i) {
        if (i == 7) {
            bloque(empresa, 1);
            i += nViejo;
        } else if (i == posConformidad) {
            const int mViejo = cuenta(texto(i));
            bloque(conformidad, 3);
            i += mViejo;
        } else {
            r.m_lineas.append(m_lineas[i - 1]);
        }
    }
    return r;
}

bool LineasDiseno::completa() const {
    if (m_ultimaSeccion < 1 || m_ultimaSeccion > 8)
        return false;
    const int nn = n();
    const int mm = m();
    if (nn + mm > 255)
        return false;
    int i = 0;
    for (int s = 1; s <= m_ultimaSeccion; ++s) {
        const int cuantas = lineasSeccion(s, nn, mm);
        for (int k = 0; k < cuantas; ++k, ++i)
            if (i >= m_lineas.size() || m_lineas[i].Seccion != s)
                return false;
    }
    return i == m_lineas.size();
}

QString avisoDanado(const QString& fichero) {
    return QStringLiteral("El diseño de impresión ") + fichero +
           QStringLiteral(" está dañado o incompleto, así que el documento no se imprime. Ábralo en la configuración "
                          "de impresión y pulse \"Restaurar configuración de impresión inicial\".");
}

QString nombreCompanero(const QString& fichero) {
    return fichero.left(std::max<qsizetype>(0, fichero.size() - 3)) + QStringLiteral("pre");
}

bool nombreValido(const QString& fichero) {
    return ficheros::nombreSeguro(fichero);
}

QString rutaModelo(const QString& nombre) {
    if (Basico::existeEnDatos(nombre))
        return Basico::rutaExistente(nombre);
    const QString programa = ficheros::buscaNombre(ficheros::une(confGralEstado().carpetaPrograma(), nombre));
    return ficheros::existe(programa) ? programa : QString();
}

QString tituloImpreso(const QString& fichero) {
    // The document kinds' codes: none is the start of another, so the
    // series that follows the code cannot be mistaken for part of it.
    static const struct {
        const char* codigo;
        const char* titulo;
    } kTitulos[] = {
        {"Pres", "PRESUPUESTO"},         {"Reps", "ORDEN DE REPARACIÓN"},
        {"Alb", "ALBARÁN"},              {"Ticket", "TICKET"},
        {"Fact", "FACTURA"},             {"Ped", "PEDIDO"},
        {"ACompra", "ALBARÁN DE COMPRA"}, {"Compras", "FACTURA DE COMPRA"},
    };
    const QString prefijo = QStringLiteral("ConfImp");
    if (!fichero.startsWith(prefijo, Qt::CaseInsensitive) || !fichero.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        return QString();
    const QString resto = fichero.mid(prefijo.size());
    for (const auto& t : kTitulos)
        if (resto.startsWith(QLatin1String(t.codigo), Qt::CaseInsensitive))
            return QString::fromUtf8(t.titulo);
    return QString();
}

namespace {

// A missing layout file made from the model, with its kind's printed name
// in place of the model's.
bool creaDesdeModelo(const QString& fichero) {
    const QString modelo = rutaModelo(kModelo);
    if (modelo.isEmpty())
        return false;
    const QString destino = Basico::Ruta_Fichero(fichero);
    const QString titulo = tituloImpreso(fichero);
    bool ok = false;
    LineasDiseno t = LineasDiseno::deTexto(leeAcotado(modelo, &ok));
    if (!ok || titulo.isEmpty() || !t.completa() || !t.fija(t.indiceDe(QStringLiteral("txtTitulo")), titulo))
        return ficheros::copia(modelo, destino, false);
    return escribe(destino, t.aTexto(t.texto(t.Num_Lineas_Configuracion())), nullptr);
}

}  // namespace

bool lee(const QString& fichero, LineasDiseno& tabla, QString* error) {
    tabla.vacia();
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!nombreValido(fichero))
        return falla(QStringLiteral("El nombre del fichero de configuración de impresión no es válido: ") + fichero);
    if (!Basico::existeEnDatos(fichero)) {
        if (!creaDesdeModelo(fichero) && !Basico::existeEnDatos(fichero))
            return falla(QStringLiteral("No existe ") + fichero +
                         QStringLiteral(" y no se pudo crear a partir del modelo ") + kModelo + u'.');
    }
    bool ok = false;
    const QString ruta = Basico::rutaExistente(fichero);
    if (QFileInfo(ruta).size() > kMaxBytes)
        return falla(avisoDanado(fichero));
    const QString texto = ficheros::leeTexto(ruta, &ok);
    if (!ok)
        return falla(QStringLiteral("No se pudo leer el fichero ") + fichero + u'.');
    tabla = LineasDiseno::deTexto(texto);
    return true;
}

bool graba(const QString& fichero, LineasDiseno& tabla, const Grabacion& g, QString* error) {
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!nombreValido(fichero))
        return falla(QStringLiteral("El nombre del fichero de configuración de impresión no es válido: ") + fichero);
    const LineasDiseno nueva = tabla.reconstruida(g.empresa, g.conformidad);
    if (!nueva.completa())
        return falla(QStringLiteral("La configuración de ") + fichero +
                     QStringLiteral(" no está completa (o sus textos pasan de 255 líneas), así que no se graba "
                                    "para no desplazar sus líneas."));
    QString detalle;
    if (!escribe(Basico::rutaExistente(fichero), nueva.aTexto(g.vertical ? QStringLiteral("1") : QStringLiteral("0")),
                 &detalle))
        return falla(QStringLiteral("No se pudo grabar ") + fichero + QStringLiteral(": ") + detalle);
    const QString companero = nombreCompanero(fichero);
    const QString pre = QStringLiteral(" %1 \r\n %2 \r\n").arg(g.sinPrecios ? 1 : 0).arg(g.referencia ? 1 : 0);
    tabla = nueva;
    if (!escribe(Basico::rutaExistente(companero), pre, &detalle))
        return falla(QStringLiteral("Se grabó ") + fichero + QStringLiteral(", pero no ") + companero +
                     QStringLiteral(": ") + detalle);
    return true;
}

QString Fichero_Serie(const QString& base, const QString& serie, QString* error) {
    const qsizetype punto = base.indexOf(u'.');
    if (punto < 0)
        return QString("");
    if (!series::nombreSeguro(serie)) {
        if (error)
            *error = series::avisoNombreNoSeguro();
        return QString("");
    }
    const QString nombre = base.left(punto) + serie + QStringLiteral(".ini");
    if (!Basico::existeEnDatos(nombre) && Basico::existeEnDatos(base))
        ficheros::copia(Basico::rutaExistente(base), Basico::Ruta_Fichero(nombre), false);
    return nombre;
}

bool Restaura_Configuracion_Inicial(const QString& fichero, QString* error) {
    auto falla = [error](const QString& e) {
        if (error)
            *error = e;
        return false;
    };
    if (!nombreValido(fichero))
        return falla(QStringLiteral("El nombre del fichero de configuración de impresión no es válido: ") + fichero);
    const QString inicial = rutaModelo(kInicial);
    if (inicial.isEmpty())
        return falla(QStringLiteral("No se encuentra ") + kInicial +
                     QStringLiteral(", la configuración inicial; el documento conserva la actual."));
    if (!ficheros::copia(inicial, Basico::rutaExistente(fichero), true))
        return falla(QStringLiteral("No se pudo copiar ") + kInicial + QStringLiteral(" sobre ") + fichero +
                     QStringLiteral("; el documento conserva la configuración actual."));
    return true;
}

QString Texto_Empresa(const QString& fichero) {
    const QString ruta = nombreValido(fichero) && Basico::existeEnDatos(fichero) ? Basico::rutaExistente(fichero)
                                                                                : rutaModelo(kModelo);
    bool ok = false;
    const LineasDiseno t = LineasDiseno::deTexto(ruta.isEmpty() ? QString() : leeAcotado(ruta, &ok));
    return ok ? t.empresa() : QString();
}

bool Imprime_Totales_En_Vertical(const QString& fichero) {
    if (!nombreValido(fichero) || !Basico::existeEnDatos(fichero))
        return false;
    bool ok = false;
    const QStringList lineas = lineasDe(leeAcotado(Basico::rutaExistente(fichero), &ok));
    if (!ok)
        return false;
    for (qsizetype i = 0; i < lineas.size(); ++i)
        if (lineas[i].trimmed() == QStringLiteral("[*8*]"))
            return i + 1 < lineas.size() && vb::Val(lineas[i + 1].trimmed()) == 1.0;
    return false;
}

Companero leeCompanero(const QString& fichero) {
    Companero c;
    const QString nombre = nombreCompanero(fichero);
    if (!nombreValido(fichero) || !Basico::existeEnDatos(nombre))
        return c;
    bool ok = false;
    const QStringList lineas = lineasDe(leeAcotado(Basico::rutaExistente(nombre), &ok));
    c.existe = true;
    if (!lineas.isEmpty())
        c.linea1 = lineas[0];
    if (lineas.size() > 1) {
        c.linea2 = lineas[1];
        c.tieneLinea2 = true;
    }
    return c;
}

bool Muestra_Precios(const QString& fichero) {
    const Companero c = leeCompanero(fichero);
    return !c.existe || vb::Val(c.linea1.trimmed()) != 1.0;
}

bool Muestra_Referencia(const QString& fichero) {
    const Companero c = leeCompanero(fichero);
    return c.existe && c.tieneLinea2 && vb::Val(c.linea2.trimmed()) != 0.0;
}

}  // namespace diseno
