/*
 * Lets the user pick a colour by releasing the mouse over one of two pictures. Devuelve_Color runs
 * the window modally; the constructor ties each picture to Elige, which looks up the pixel, puts
 * its number in the shared estado() and accepts. respuesta() answers from that same state, so the
 * number has to be stored before the window closes.
 */
#include "core/dialogos/frmColores.h"

#include "core/dialogos/aspecto_dialogo.h"
#include "core/dialogos/etiqueta_pulsable.h"
#include "core/dialogos/modal_unico.h"
#include "core/dialogos/paleta_colores.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>


frmColores::frmColores(QWidget* padre) : QDialog(padre ? padre : aspectoDialogo::ventanaPrincipal()) {
    setObjectName(QStringLiteral("frmColores"));
    setWindowTitle(QStringLiteral("Selección de color"));
    aspectoDialogo::marcoFijo(this);
    setModal(true);

    m_imgBasicos = paletaColores::imagenBasicos();
    m_imgComplejos = paletaColores::imagenComplejos();
    m_basicos = new EtiquetaPulsable(this);
    m_basicos->setObjectName(QStringLiteral("pctBasicos"));
    m_basicos->setPixmap(QPixmap::fromImage(m_imgBasicos));
    // The label takes exactly the size of the QImage kept for Elige, so label and image
    // coordinates agree: a release at (10, 20) reads pixel (10, 20).
    m_basicos->setFixedSize(m_imgBasicos.size());
    m_complejos = new EtiquetaPulsable(this);
    m_complejos->setObjectName(QStringLiteral("pctComplejos"));
    m_complejos->setPixmap(QPixmap::fromImage(m_imgComplejos));
    m_complejos->setFixedSize(m_imgComplejos.size());
    m_basicos->setCursor(Qt::CrossCursor);
    m_complejos->setCursor(Qt::CrossCursor);

    auto* texto = new QLabel(QStringLiteral("Pulse sobre el color a seleccionar"), this);
    texto->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    texto->setFont(f);
    QPalette p = texto->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    texto->setPalette(p);
    texto->setWordWrap(true);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_basicos, 0, 0, Qt::AlignTop);
    rejilla->addWidget(texto, 1, 0, Qt::AlignTop);
    rejilla->addWidget(m_complejos, 0, 1, 2, 1);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_basicos, &EtiquetaPulsable::soltadaEn, this, [this](QPoint p) { Elige(m_basicos, p); });
    connect(m_complejos, &EtiquetaPulsable::soltadaEn, this, [this](QPoint p) { Elige(m_complejos, p); });
}

void frmColores::Elige(EtiquetaPulsable* imagen, QPoint punto) {
    const QImage& img = imagen == m_basicos ? m_imgBasicos : m_imgComplejos;
    const long long c = paletaColores::colorEn(img, punto);
    // A negative number means no colour at that point; the window stays open for another try.
    if (c < 0)
        return;
    estado().Color_Elegido = c;
    accept();
}

long long frmColores::Devuelve_Color() {
    // Cleared first: closing without a pick leaves estado() alone, and respuesta() would otherwise
    // repeat the previous colour.
    estado().Color_Elegido = -1;
    const QVariant r = modalUnico::muestra<frmColores>(QStringLiteral("frmColores"), [](frmColores&) {});
    bool ok = false;
    const long long c = r.toLongLong(&ok);
    // An answer that does not convert to a number, such as an empty QVariant, becomes -1.
    estado().Color_Elegido = ok ? c : -1;
    return estado().Color_Elegido;
}
