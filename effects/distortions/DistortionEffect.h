#pragma once
#include <QPointF>
#include <QSizeF>
#include <mutex>
#include <string>
#include <vector>

#include "effects/gpu/ShaderFilter.h"

namespace gurnbox {

// A face distortion: a fragment shader that picks, for every output pixel,
// where to sample the input, plus the uniforms that steer it.
//
// A member describes its uniforms (default, useful range, what each does) in
// its static parameters() and declares them from that list in its
// constructor; this base keeps the values, uploads them and makes them
// settable by name. Point uniforms are kept as given (upright) and uploaded
// mapped through the input rotation, so they follow whatever source is
// connected. The typed accessors live here once; each member re-exposes
// those of the properties it really has with using-declarations.
class DistortionEffect : public gpu::ShaderFilter {
protected:
    explicit DistortionEffect(const std::string& fragmentShader);

    // Declares a uniform for each described point, number or size, sets its
    // default through the setter and exposes it as a property of the same
    // name.
    void declareParameters(const gpu::EffectParameters& parameters);

    void setPointValue(const char* name, QPointF value);
    QPointF pointValue(const char* name) const;
    void setScalarValue(const char* name, double value);
    double scalarValue(const char* name) const;
    void setSizeValue(const char* name, QSizeF value);
    QSizeF sizeValue(const char* name) const;

    void setCenter(QPointF value) { setPointValue("center", value); }
    QPointF center() const { return pointValue("center"); }
    void setLeftEyeCenter(QPointF value) { setPointValue("leftEyeCenter", value); }
    QPointF leftEyeCenter() const { return pointValue("leftEyeCenter"); }
    void setRightEyeCenter(QPointF value) { setPointValue("rightEyeCenter", value); }
    QPointF rightEyeCenter() const { return pointValue("rightEyeCenter"); }
    void setNoseCenter(QPointF value) { setPointValue("noseCenter", value); }
    QPointF noseCenter() const { return pointValue("noseCenter"); }
    void setRadius(double value) { setScalarValue("radius", value); }
    double radius() const { return scalarValue("radius"); }
    void setScale(double value) { setScalarValue("scale", value); }
    double scale() const { return scalarValue("scale"); }
    void setAngle(double value) { setScalarValue("angle", value); }
    double angle() const { return scalarValue("angle"); }
    void setPixelSize(QSizeF value) { setSizeValue("pixelSize", value); }
    QSizeF pixelSize() const { return sizeValue("pixelSize"); }

    // Re-sends every point for the new rotation.
    void onInputRotationChanged(gpu::Rotation rotation) override;

private:
    void declarePoint(const char* name, QPointF initial);
    void declareScalar(const char* name, double initial);
    void declareSize(const char* name, QSizeF initial);

    template <class T>
    struct Uniform {
        std::string name;
        GLint location = -1;
        T value{};
    };
    template <class T>
    static Uniform<T>* find(std::vector<Uniform<T>>& uniforms, const char* name);
    template <class T>
    static const Uniform<T>* find(const std::vector<Uniform<T>>& uniforms, const char* name);
    void uploadPoint(const Uniform<QPointF>& point);

    // Setters run on the caller's thread, rotation changes on the processing
    // thread.
    mutable std::mutex mutex_;
    std::vector<Uniform<QPointF>> points_;
    std::vector<Uniform<double>> scalars_;
    std::vector<Uniform<QSizeF>> sizes_;
};

} // namespace gurnbox
