/*
 * Lets the user edit a label configuration of one or two faces, with a live preview, and writes it
 * on accept. The constructor builds the controls; numero and marca register number boxes and check
 * boxes in m_numeros and m_marcas, with a pair of functions that read and set their member of
 * Configuracion. Carga_Etiqueta walks those lists to fill the controls, and valores walks them to
 * collect the result on top of m_config. Redibuja_Etiqueta doesn't use the lists: it finds the
 * controls by object name, so a renamed control drops out of the preview.
 */
#include "reports/etiquetas/frmConfEts.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/modal_unico.h"
#include "core/datos/rutas.h"
#include "documents/tickets/frmLogoTicket.h"
#include "masters/comun/aspecto_fichas.h"
#include "platform/files/imagenes.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/ventanas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"
#include "reports/etiquetas/vista_etiqueta.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using etiquetas::Cara;
using etiquetas::Configuracion;

// Gives the whole name for the face, not a part of it: k = 1 with "h_Texto" and "h_texto2" gives
// "h_texto2". The two names don't always differ by a 2 alone, so both are passed.
QString sufijo(int k, const char* primera, const char* segunda) {
    return QString::fromUtf8(k == 0 ? primera : segunda);
}

// One item's frame: its boxes in rows of caption, box and "mm.".
struct Marco {
    QGroupBox* caja;
    QGridLayout* rejilla;
    // Next free row of rejilla; whoever adds a row has to move it on, or the next one lands in the
    // same cells.
    int fila = 0;
};

Marco grupo(QWidget* padre, const QString& titulo) {
    auto* g = new QGroupBox(titulo, padre);
    return {g, new QGridLayout(g)};
}

}  // namespace

// Makes a number box and registers it; the caller still has to place it in a layout. titulo isn't
// shown beside the box, it names the value in the messages of valores. The order of the calls is
// the order in which valores checks the boxes: paper, label size, first face, second face.
QLineEdit* frmConfEts::numero(QWidget* padre, const QString& nombre, const QString& titulo, bool redibuja,
                              std::function<double(const Configuracion&)> lee,
                              std::function<void(Configuracion&, double)> pon, etiquetas::Intervalo rango) {
    QLineEdit* c = aspectoFichas::caja(padre, nombre.toUtf8().constData());
    c->setMaximumWidth(aspectoFichas::px(900));
    m_numeros.append({c, titulo, std::move(lee), std::move(pon), rango});
    // Left off for values the preview doesn't show, such as letter sizes, rows per sheet and paper
    // margins.
    if (redibuja)
        connect(c, &QLineEdit::textChanged, this, [this] { Redibuja_Etiqueta(); });
    return c;
}

QCheckBox* frmConfEts::marca(QWidget* padre, const QString& nombre, const QString& titulo, bool redibuja,
                             std::function<bool(const Configuracion&)> lee, std::function<void(Configuracion&, bool)> pon) {
    auto* c = new QCheckBox(titulo, padre);
    c->setObjectName(nombre);
    m_marcas.append({c, std::move(lee), std::move(pon)});
    if (redibuja)
        connect(c, &QCheckBox::toggled, this, [this] { Redibuja_Etiqueta(); });
    return c;
}

// Builds the column of controls for face k, 0 or 1. The faces share this code and differ mainly in
// the object names and in the index i that the registered functions use.
QWidget* frmConfEts::cara(int k) {
    auto* w = new QWidget(this);
    auto* todo = new QVBoxLayout(w);
    todo->setContentsMargins(0, 0, 0, 0);
    const size_t i = size_t(k);
    // mm adds the unit in a third column; it is false for captions that already carry "(mm)", and
    // for the free text and the letter sizes.
    auto fila = [&](Marco& m, const QString& titulo, QWidget* caja, bool mm) {
        m.rejilla->addWidget(aspectoFichas::etiqueta(w, titulo, caja), m.fila, 0);
        m.rejilla->addWidget(caja, m.fila, 1);
        if (mm)
            m.rejilla->addWidget(new QLabel(QStringLiteral("mm."), w), m.fila, 2);
        ++m.fila;
    };
    // Doubles and whole numbers of the face, by member.
    auto real = [&](const QString& nombre, const QString& titulo, bool redibuja, double Cara::*campo) {
        // i and campo are captured by copy because numero stores the functions in m_numeros, where
        // they outlive this call. campo picks the member: &Cara::hBarras with i = 1 is the
        // horizontal start of the second face's barcode.
        return numero(w, nombre, titulo, redibuja, [i, campo](const Configuracion& c) { return c.caras[i].*campo; },
                      [i, campo](Configuracion& c, double v) { c.caras[i].*campo = v; });
    };
    auto entero = [&](const QString& nombre, const QString& titulo, bool redibuja, int Cara::*campo) {
        // The member is an int but a fraction can be typed: valores checks the range on the typed
        // number and vb::CInt rounds it afterwards, so an accepted 2.5 is stored as 2.
        return numero(w, nombre, titulo, redibuja, [i, campo](const Configuracion& c) { return double(c.caras[i].*campo); },
                      [i, campo](Configuracion& c, double v) { c.caras[i].*campo = vb::CInt(v); });
    };
    auto bandera = [&](const QString& nombre, const QString& titulo, bool redibuja, bool Cara::*campo) {
        return marca(w, nombre, titulo, redibuja, [i, campo](const Configuracion& c) { return c.caras[i].*campo; },
                     [i, campo](Configuracion& c, bool v) { c.caras[i].*campo = v; });
    };
    const QString h = QStringLiteral("Inicio &Horizontal:"), v = QStringLiteral("Inicio &Vertical:"),
                  t = QStringLiteral("&Tamaño letra:");

    Marco texto = grupo(w, QStringLiteral("Texto libre:"));
    // The free text is neither a number nor a flag, so it is in no list: Carga_Etiqueta and
    // valores handle m_texto apart.
    m_texto[k] = aspectoFichas::caja(w, k == 0 ? "texto" : "texto2");
    if (k == 1)
        connect(m_texto[k], &QLineEdit::textChanged, this, [this] { Redibuja_Etiqueta(); });
    fila(texto, QStringLiteral("&Texto:"), m_texto[k], false);
    fila(texto, h, entero(sufijo(k, "h_Texto", "h_texto2"), QStringLiteral("Inicio horizontal del texto libre"), true, &Cara::hTexto), true);
    fila(texto, v, entero(sufijo(k, "v_Texto", "v_texto2"), QStringLiteral("Inicio vertical del texto libre"), true, &Cara::vTexto), true);
    fila(texto, t, entero(sufijo(k, "t_Texto", "t_texto2"), QStringLiteral("Tamaño letra del texto libre"), false, &Cara::tamanoTexto), false);
    texto.rejilla->addWidget(bandera(sufijo(k, "n_Texto", "n_texto2"), QStringLiteral("Negrita"), false, &Cara::negritaTexto), texto.fila++, 1);

    Marco barras = grupo(w, QStringLiteral("Dimensiones Código de Barras:"));
    barras.rejilla->addWidget(bandera(sufijo(k, "Check1", "Check8"), QStringLiteral("Imprimir"), true, &Cara::barras), barras.fila++, 1);
    fila(barras, h, real(sufijo(k, "h_cbarras", "h_cbarras2"), QStringLiteral("Inicio horizontal del código de barras"), true, &Cara::hBarras), true);
    fila(barras, v, real(sufijo(k, "v_cbarras", "v_cbarras2"), QStringLiteral("Inicio vertical del código de barras"), true, &Cara::vBarras), true);
    fila(barras, k == 0 ? QStringLiteral("A&ncho (mm):") : QStringLiteral("A&ncho(mm):"),
         real(sufijo(k, "ancho_cbarras", "ancho_cbarras2"), QStringLiteral("Ancho del código de barras"), true, &Cara::anchoBarras), false);
    fila(barras, QStringLiteral("A&lto (mm):"),
         real(sufijo(k, "alto_cbarras", "alto_cbarras2"), QStringLiteral("Alto del código de barras"), true, &Cara::altoBarras), false);

    // One row of the table below: the arrays hold the object name for each face, and the member
    // pointers pick the fields of Cara. The concept and the PVP have the same set of fields, so
    // one loop builds both.
    struct Item {
        const char* titulo;
        const char* marca[2];
        const char* h[2];
        const char* v[2];
        const char* t[2];
        const char* n[2];
        bool Cara::*imprime;
        double Cara::*hc;
        double Cara::*vc;
        int Cara::*tc;
        bool Cara::*nc;
    };
    // The check box numbers follow no rule that could be computed. Redibuja_Etiqueta looks for the
    // same Check, h_ and v_ names, so a change here has to be made there too.
    const Item items[] = {
        {"Posición Concepto:", {"Check3", "Check10"}, {"h_concepto", "h_concepto2"}, {"v_concepto", "v_concepto2"},
         {"t_concepto", "t_concepto2"}, {"n_concepto", "n_concepto2"}, &Cara::concepto, &Cara::hConcepto,
         &Cara::vConcepto, &Cara::tamanoConcepto, &Cara::negritaConcepto},
        {"Posición PVP:", {"Check2", "Check12"}, {"h_PVP", "h_PVP2"}, {"v_PVP", "v_PVP2"}, {"t_pvp", "t_PVP2"},
         {"n_pvp", "n_PVP2"}, &Cara::pvp, &Cara::hPvp, &Cara::vPvp, &Cara::tamanoPvp, &Cara::negritaPvp},
    };
    QList<QGroupBox*> marcos{texto.caja, barras.caja};
    for (const Item& it : items) {
        Marco m = grupo(w, QString::fromUtf8(it.titulo));
        // Drops the final colon and the 9 characters of "Posición ": "Posición PVP:" becomes
        // "Posición PVP" and then "PVP". The count holds on the QString, where ó is one character,
        // not on the UTF-8 bytes, where it is two.
        const QString nombre = QString::fromUtf8(it.titulo).chopped(1).mid(9);  // "Concepto", "PVP"
        m.rejilla->addWidget(bandera(QString::fromUtf8(it.marca[i]), QStringLiteral("Imprimir"), true, it.imprime), m.fila++, 1);
        fila(m, h, real(QString::fromUtf8(it.h[i]), QStringLiteral("Inicio horizontal de ") + nombre, true, it.hc), true);
        fila(m, v, real(QString::fromUtf8(it.v[i]), QStringLiteral("Inicio vertical de ") + nombre, true, it.vc), true);
        fila(m, t, entero(QString::fromUtf8(it.t[i]), QStringLiteral("Tamaño letra de ") + nombre, false, it.tc), false);
        m.rejilla->addWidget(bandera(QString::fromUtf8(it.n[i]), QStringLiteral("Negrita"), false, it.nc), m.fila++, 1);
        marcos << m.caja;
    }
    Marco ref = grupo(w, QStringLiteral("Posición referencia proveedor:"));
    ref.rejilla->addWidget(bandera(sufijo(k, "Check5", "Check6"), QStringLiteral("Imprimir"), true, &Cara::imprimeReferencia), ref.fila++, 1);
    fila(ref, h, entero(sufijo(k, "h_ref", "h_ref2"), QStringLiteral("Inicio horizontal de la referencia"), true, &Cara::hReferencia), true);
    fila(ref, v, entero(sufijo(k, "v_ref", "v_ref2"), QStringLiteral("Inicio vertical de la referencia"), true, &Cara::vReferencia), true);
    fila(ref, t, entero(sufijo(k, "t_ref", "t_ref2"), QStringLiteral("Tamaño letra de la referencia"), false, &Cara::tamanoReferencia), false);
    ref.rejilla->addWidget(bandera(sufijo(k, "n_ref", "n_ref2"), QStringLiteral("Negrita"), false, &Cara::negritaReferencia), ref.fila++, 1);
    marcos << ref.caja;

    if (k == 1) {
        auto* titulo = new QLabel(QStringLiteral("LA OTRA CARA DE LA ETIQUETA"), w);
        titulo->setFont(aspectoDialogo::tahomaNegrita());
        todo->addWidget(titulo);
    }
    // Added only now, so that the heading of the second face comes above its frames.
    for (QGroupBox* g : marcos)
        todo->addWidget(g);
    m_logo[k] = new QPushButton(QStringLiteral("Logotipo"), w);
    m_logo[k]->setObjectName(k == 0 ? QStringLiteral("Command16") : QStringLiteral("Command3"));
    // A push button in a QDialog is auto-default otherwise, and Enter in an edit box could open
    // the logo dialog.
    m_logo[k]->setAutoDefault(false);
    connect(m_logo[k], &QPushButton::clicked, this, [this, k] { abreLogo(k); });
    todo->addWidget(m_logo[k]);
    todo->addStretch(1);
    return w;
}

frmConfEts::frmConfEts(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmConfEts"));
    setWindowTitle(QStringLiteral("Configuración de Etiquetas"));
    aspectoDialogo::marcoFijo(this);
    aspectoFichas::fondo(this);

    m_vista = new QFrame(this);
    m_vista->setObjectName(QStringLiteral("Picture1"));
    m_vista->setFrameShape(QFrame::Box);
    m_vista->setAutoFillBackground(true);
    QPalette blanco = m_vista->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    m_vista->setPalette(blanco);
    auto* marcoVista = new QWidget(this);
    // A holder of fixed size, so that the preview can grow and shrink with the label without
    // moving the rest of the layout. The 2 extra pixels go with the offset of 1 at which
    // Redibuja_Etiqueta places m_vista.
    marcoVista->setFixedSize(aspectoFichas::px(3735) + 2, aspectoFichas::px(3015) + 2);
    m_vista->setParent(marcoVista);
    // The names are the keys under which Redibuja_Etiqueta finds the markers. The texts are fixed:
    // the preview shows where each item goes, not its printed content.
    const struct {
        const char* nombre;
        const char* texto;
    } marcadores[] = {{"cbarras", "|||||||||||"}, {"PVP", "P.V.P.:"}, {"concepto", "Concepto:"},
                      {"Referencia", "Referencia:"}, {"TextoL", "Texto libre:"}, {"cbarras2", "|||||||||||"},
                      {"PVP2", "P.V.P.:"}, {"concepto2", "Concepto:"}, {"Referencia2", "Referencia:"},
                      {"TextoL2", "Texto libre:"}};
    // Made before the text markers, which therefore lie on top of the pictures where they overlap.
    // They stay hidden until Dibuja_Logotipos has a picture for them.
    for (const char* nombre : {"Image1", "Image2"}) {
        auto* l = new QLabel(m_vista);
        l->setObjectName(QString::fromUtf8(nombre));
        l->setScaledContents(true);
        l->hide();
        m_marcadores.insert(l->objectName(), l);
    }
    for (const auto& m : marcadores) {
        auto* l = new QLabel(QString::fromUtf8(m.texto), m_vista);
        l->setObjectName(QString::fromUtf8(m.nombre));
        if (QByteArray(m.nombre).startsWith("cbarras")) {
            l->setFrameShape(QFrame::Box);
            l->setAlignment(Qt::AlignCenter);
        }
        m_marcadores.insert(l->objectName(), l);
    }

    auto* papel = new QGroupBox(QStringLiteral("Configuración papel:"), this);
    auto* gp = new QGridLayout(papel);
    auto filaPapel = [&](int f, const QString& titulo, QLineEdit* caja, bool mm) {
        gp->addWidget(aspectoFichas::etiqueta(papel, titulo, caja), f, 0);
        gp->addWidget(caja, f, 1);
        if (mm)
            gp->addWidget(new QLabel(QStringLiteral("mm."), papel), f, 2);
    };
    gp->addWidget(new QLabel(QStringLiteral("Nº etiquetas por hoja de papel:"), papel), 0, 0, 1, 3);
    filaPapel(1, QStringLiteral("&Nº filas:"),
              numero(papel, QStringLiteral("filas"), QStringLiteral("Nº filas"), false,
                     [](const Configuracion& c) { return double(c.filas); }, [](Configuracion& c, double v) { c.filas = vb::CInt(v); }, etiquetas::kFilasColumnas),
              false);
    filaPapel(2, QStringLiteral("Nº c&olumnas:"),
              numero(papel, QStringLiteral("columnas"), QStringLiteral("Nº columnas"), false,
                     [](const Configuracion& c) { return double(c.columnas); },
                     [](Configuracion& c, double v) { c.columnas = vb::CInt(v); }, etiquetas::kFilasColumnas),
              false);
    gp->addWidget(new QLabel(QStringLiteral("Márgenes hoja de papel:"), papel), 3, 0, 1, 3);
    filaPapel(4, QStringLiteral("&Superior:"),
              numero(papel, QStringLiteral("sup_margen"), QStringLiteral("Margen superior"), false,
                     [](const Configuracion& c) { return c.margenSuperior; }, [](Configuracion& c, double v) { c.margenSuperior = v; },
                     etiquetas::kMargenHoja),
              true);
    filaPapel(5, QStringLiteral("&Lateral:"),
              numero(papel, QStringLiteral("lat_margen"), QStringLiteral("Margen lateral"), false,
                     [](const Configuracion& c) { return c.margenLateral; }, [](Configuracion& c, double v) { c.margenLateral = v; },
                     etiquetas::kMargenHoja),
              true);
    auto* dims = new QGroupBox(QStringLiteral("Dimensiones de la Etiqueta:"), this);
    auto* gd = new QGridLayout(dims);
    QLineEdit* ancho = numero(dims, QStringLiteral("ancho_etiqueta"), QStringLiteral("Ancho de Etiqueta"), true,
                              [](const Configuracion& c) { return c.ancho; }, [](Configuracion& c, double v) { c.ancho = v; },
                              etiquetas::kMedidaEtiqueta);
    QLineEdit* alto = numero(dims, QStringLiteral("alto_etiqueta"), QStringLiteral("Alto de Etiqueta"), true,
                             [](const Configuracion& c) { return c.alto; }, [](Configuracion& c, double v) { c.alto = v; },
                              etiquetas::kMedidaEtiqueta);
    gd->addWidget(aspectoFichas::etiqueta(dims, QStringLiteral("A&ncho de Etiqueta:"), ancho), 0, 0);
    gd->addWidget(ancho, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("mm."), dims), 0, 2);
    gd->addWidget(aspectoFichas::etiqueta(dims, QStringLiteral("A&lto de Etiqueta:"), alto), 1, 0);
    gd->addWidget(alto, 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("mm."), dims), 1, 2);
    m_doble = new QCheckBox(QStringLiteral("&Etiqueta doble"), this);
    m_doble->setObjectName(QStringLiteral("Check13"));
    connect(m_doble, &QCheckBox::toggled, this, [this] { Etiquetas_Dobles(); });

    auto* guardar = aspectoFichas::boton(this, aspectoFichas::Boton::Aceptar, QStringLiteral("Command1"));
    auto* cerrar = aspectoFichas::boton(this, aspectoFichas::Boton::Salir, QStringLiteral("Command2"));
    connect(guardar, &QPushButton::clicked, this, [this] { (void)GrabaEtiqueta(); });
    connect(cerrar, &QPushButton::clicked, this, [this] { reject(); });

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(marcoVista);
    izquierda->addWidget(papel);
    izquierda->addWidget(dims);
    izquierda->addWidget(m_doble);
    izquierda->addStretch(1);
    auto* primera = new QVBoxLayout;
    primera->addWidget(cara(0));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(guardar);
    botones->addWidget(cerrar);
    primera->addLayout(botones);
    m_segunda = cara(1);
    auto* todo = new QHBoxLayout(this);
    todo->addLayout(izquierda);
    todo->addLayout(primera);
    todo->addWidget(m_segunda);
    // Ties the dialog to its size hint, so the window narrows or widens by itself when
    // Etiquetas_Dobles hides or shows m_segunda.
    todo->setSizeConstraint(QLayout::SetFixedSize);
}

void frmConfEts::Entrar(const QString& n, const QString& nombre) {
    // The accept writes the configuration whole: unread files stay unwritten.
    QStringList rutas;
    for (const QString& f : etiquetas::Inicializa_Ficheros(n).todos())
        rutas.append(Basico::rutaExistente(f));
    if (!ui::ficherosLegibles(nullptr, rutas, etiquetas::deConfiguracion(nombre)))
        return;
    const etiquetas::Configuracion c = etiquetas::carga(n);
    // A line out of its range or type shows its default: the user is told which
    // before saving over it.
    if (!c.avisos.isEmpty())
        ui::dialogos().mensaje(etiquetas::deConfiguracion(nombre) + c.avisos.join(u'\n'), ui::Icono::Aviso);
    (void)modalUnico::muestra<frmConfEts>(QStringLiteral("frmConfEts"), [&c](frmConfEts& w) { w.Carga_Etiqueta(c); });
}

void frmConfEts::Carga_Etiqueta(const Configuracion& c) {
    // The setText and setChecked calls below can fire the signals that redraw; without the flag
    // the preview would be drawn again and again from half-filled boxes.
    m_cargando = true;
    m_config = c;
    m_guardado = false;
    setWindowTitle(QStringLiteral("Configuración de Etiquetas"));
    for (const Numero& n : m_numeros)
        n.caja->setText(vb::NumeroPlano(n.lee(c)));
    for (const Marca& m : m_marcas)
        m.caja->setChecked(m.lee(c));
    for (int k = 0; k < 2; ++k)
        m_texto[k]->setText(c.caras[size_t(k)].texto);
    m_doble->setChecked(c.doble);
    m_cargando = false;
    // Called by hand and after the flag is cleared: setChecked emits toggled only on a change, and
    // a redraw asked for during loading returned at once. This is the one draw with all the boxes
    // filled.
    Etiquetas_Dobles();
}

// Collects the controls into a Configuracion without touching m_config, or gives nothing at the
// first box refused. caja and aviso may each be null; otherwise they receive that box and the text
// for the user, and are left as they were when all is valid.
std::optional<Configuracion> frmConfEts::valores(QWidget** caja, QString* aviso) const {
    // Starts from a copy so that what has no control here, such as the number, the file names and
    // the logos, is carried over.
    Configuracion c = m_config;
    for (const Numero& n : m_numeros) {
        const std::optional<double> v = vb::LeeTecleado(n.caja->text());
        // Both ends of the range are accepted. v is tested first, as it may be empty; below, it
        // also tells text that is no number from a number out of range.
        if (!v || *v < n.rango.minimo || *v > n.rango.maximo) {
            if (caja)
                *caja = n.caja;
            if (aviso)
                *aviso = v ? etiquetas::avisoFueraDeIntervalo(n.titulo, n.rango) : vb::AvisoTecleado(n.titulo);
            return std::nullopt;
        }
        n.pon(c, *v);
    }
    for (const Marca& m : m_marcas)
        m.pon(c, m.caja->isChecked());
    for (int k = 0; k < 2; ++k)
        c.caras[size_t(k)].texto = m_texto[k]->text();
    c.doble = m_doble->isChecked();
    return c;
}

bool frmConfEts::GrabaEtiqueta() {
    QWidget* caja = nullptr;
    QString aviso;
    const std::optional<Configuracion> c = valores(&caja, &aviso);
    if (!c) {
        ui::dialogos().mensaje(aviso);
        if (caja)
            caja->setFocus();
        return false;
    }
    QString motivo;
    // guarda returns a value when it fails and nothing when it succeeds, the reverse of a success
    // flag. On failure the dialog stays open with the typed values, and m_config and m_guardado
    // don't change.
    if (const std::optional<QString> fallo = etiquetas::guarda(*c, &motivo)) {
        ui::dialogos().mensaje(etiquetas::avisoEscritura(*fallo, motivo), ui::Icono::Error);
        return false;
    }
    m_config = *c;
    m_guardado = true;
    accept();
    return true;
}

void frmConfEts::abreLogo(int k) {
    const etiquetas::Ficheros& f = m_config.ficheros;
    (void)frmLogoTicket::Entrar(k == 0 ? f.FicheroLogo : f.FicheroLogo2, int(tickets::ModoLogo::Etiqueta));
    // The dialog wrote its own file: the face's logo as it is now.
    const etiquetas::Configuracion leida = etiquetas::carga(m_config.numero);
    // Only this face's logo is taken: the rest of leida is the saved state, and the boxes may hold
    // changes not saved yet. m_config needs it because both valores and Dibuja_Logotipos take the
    // logo from there.
    m_config.caras[size_t(k)].logo = leida.caras[size_t(k)].logo;
    Redibuja_Etiqueta();
}

void frmConfEts::Dibuja_Logotipos(const vistaEtiqueta::Escala& e) {
    // 15 twips to the pixel, rounded to the nearest: 100 twips give 6.67, plus 0.5, cut to 7.
    const auto px = [](double twips) { return int(twips / 15.0 + 0.5); };
    for (int k = 0; k < 2; ++k) {
        QLabel* l = m_marcadores.value(k == 0 ? QStringLiteral("Image1") : QStringLiteral("Image2"));
        const etiquetas::Logo& g = m_config.caras[size_t(k)].logo;
        // A face without a logo file, or with a picture that can't be read, ends with a null
        // pixmap, and its label is hidden in case an earlier draw showed it.
        const QPixmap foto = g.existe && !g.fichero.isEmpty()
                                 ? QPixmap::fromImage(ficheros::leeImagen(Basico::rutaExistente(g.fichero)))
                                 : QPixmap();
        if (foto.isNull()) {
            l->hide();
            continue;
        }
        l->setPixmap(foto);
        const QPointF p = e.situa(g.horizontal, g.vertical);
        l->setGeometry(px(p.x()), px(p.y()), std::max(1, px(e.aVista(g.ancho))), std::max(1, px(e.aVista(g.alto))));
        l->show();
    }
}

// Hiding the second face leaves its controls in the lists: valores goes on reading and checking
// them, so its values are kept while the label is single.
void frmConfEts::Etiquetas_Dobles() {
    m_segunda->setVisible(m_doble->isChecked());
    Redibuja_Etiqueta();
}

void frmConfEts::Redibuja_Etiqueta() {
    if (m_cargando)
        return;
    // Reads the box as it stands, since m_config isn't updated while typing. The name must match
    // the object name exactly, capitals included ("h_Texto" but "h_texto2"); with no such box the
    // value is 0.
    auto lee = [this](const char* nombre) {
        const auto* c = findChild<QLineEdit*>(QString::fromUtf8(nombre));
        return c ? vb::ValTecleado(c->text()) : 0.0;
    };
    auto marcada = [this](const char* nombre) {
        const auto* c = findChild<QCheckBox*>(QString::fromUtf8(nombre));
        return c && c->isChecked();
    };
    const std::optional<vistaEtiqueta::Escala> e = vistaEtiqueta::escala(lee("ancho_etiqueta"), lee("alto_etiqueta"));
    // Without a scale nothing can be placed, so the last preview stays as it was.
    if (!e)
        return;
    const auto px = [](double twips) { return int(twips / 15.0 + 0.5); };
    m_vista->setGeometry(1, 1, px(e->tamano.width()), px(e->tamano.height()));
    const bool doble = m_doble->isChecked();
    // One entry per marker: the boxes with its position, whether it shows, and the boxes with its
    // size, null when its text sets the size. The free texts have no check box: the first is shown
    // at all times, the second with the double label.
    const struct {
        const char* marcador;
        const char* h;
        const char* v;
        bool visible;
        const char* ancho;
        const char* alto;
    } items[] = {
        {"cbarras", "h_cbarras", "v_cbarras", marcada("Check1"), "ancho_cbarras", "alto_cbarras"},
        {"PVP", "h_PVP", "v_PVP", marcada("Check2"), nullptr, nullptr},
        {"concepto", "h_concepto", "v_concepto", marcada("Check3"), nullptr, nullptr},
        {"Referencia", "h_ref", "v_ref", marcada("Check5"), nullptr, nullptr},
        {"TextoL", "h_Texto", "v_Texto", true, nullptr, nullptr},
        {"cbarras2", "h_cbarras2", "v_cbarras2", doble && marcada("Check8"), "ancho_cbarras2", "alto_cbarras2"},
        {"PVP2", "h_PVP2", "v_PVP2", doble && marcada("Check12"), nullptr, nullptr},
        {"concepto2", "h_concepto2", "v_concepto2", doble && marcada("Check10"), nullptr, nullptr},
        {"Referencia2", "h_ref2", "v_ref2", doble && marcada("Check6"), nullptr, nullptr},
        {"TextoL2", "h_texto2", "v_texto2", doble, nullptr, nullptr},
    };
    for (const auto& it : items) {
        QLabel* l = m_marcadores.value(QString::fromUtf8(it.marcador));
        const QPointF p = e->situa(lee(it.h), lee(it.v));
        // Only the barcodes have size boxes; a width or height of 0 is raised to one pixel, so the
        // marker doesn't vanish.
        if (it.ancho)
            l->setGeometry(px(p.x()), px(p.y()), std::max(1, px(e->aVista(lee(it.ancho)))),
                           std::max(1, px(e->aVista(lee(it.alto)))));
        else {
            l->adjustSize();
            l->move(px(p.x()), px(p.y()));
        }
        l->setVisible(it.visible);
    }
    Dibuja_Logotipos(*e);
}
